// Dot-to-dot: the child joins an animal's numbered dots in order, by dragging an invisible pen or by tapping the
// next dot. When the outline is closed the animal appears in it. The game remembers which animal comes next.
#pragma once

#include <vector>

#include "frame/Arrow.h"
#include "frame/SceneKit.h"
#include "frame/mHelper.h"
#include "tracing/DotPictures.h"

class Connect_Dot : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Connect_Dot>(); }
    bool init() override;

private:
    void addAnimal(const DotPicture& picture);
    void addDots(const DotPicture& picture);
    engine::Sprite* addMarker();
    void introduce();
    void listen();

    void onTouchBegan(engine::Vec2 point);
    void onTouchMoved(engine::Vec2 point);
    void onTouchEnded(engine::Vec2 point);
    void reachTarget(engine::Color lineColor);
    void burstStar(engine::Vec2 point);
    void SetHint();
    void closePicture();

    void Complet();
    void Idel();

    bool isClosed() const { return Current == TotalDots; }
    bool isOnLastLine() const { return Current == TotalDots - 1; }

    std::vector<engine::Vec2> Dots;  // the picture's, and a copy of the first that closes the outline
    std::vector<engine::Sprite*> DotSprites;
    int TotalDots = 0;
    int Current = 1;  // index of the dot to reach next; the pen stands on the one before
    bool PenHeld = false;
    engine::audio::EffectId IntroVoice = 0;

    SkeletonNode* Charater = nullptr;
    engine::DrawNode* LineNode = nullptr;
    engine::DrawNode* BandNode = nullptr;  // from the pen's dot to the finger
    engine::Sprite* PenMarker = nullptr;   // the markers are never shown: only their boxes count
    engine::Sprite* HintMarker = nullptr;
    Arrow* NextButton = nullptr;
};
