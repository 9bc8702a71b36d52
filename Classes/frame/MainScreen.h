// The title screen: the title over a jungle with a swinging monkey, a zebra and a vulture,
// the play button, and the two mute toggles. Its back key asks the host whether to leave.
#pragma once

#include "frame/Mute.h"
#include "frame/SceneKit.h"

class MainScreen : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<MainScreen>(); }
    bool init() override;

    void gotoPlay();

private:
    void addSky();
    void addTitle();
    void addPlayButton();
    void addMonkey();
    void addZebraAndVulture();
    engine::Sprite* addToggle(const Mute& mute, float xFromMiddle);

    void onTouchEnded(engine::Vec2 point);
    void pressPlay();
    void wobbleTitle();

    engine::Sprite* title_ = nullptr;
    engine::Sprite* playButton_ = nullptr;
    engine::Sprite* soundToggle_ = nullptr;
    engine::Sprite* musicToggle_ = nullptr;
    bool isPlayPressed_ = false;
};
