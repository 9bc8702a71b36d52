// The game of tracing the letter of AnimalNo, stroke by stroke, with the letter's animal as the reward.
// It fills a screen's layer and lives as long as that does; the screen says only which case is traced.
#pragma once

#include <vector>

#include "frame/Arrow.h"
#include "frame/GameState.h"
#include "frame/Setting_panel.h"
#include "tracing/AnimalCharacter.h"
#include "tracing/StrokeProgress.h"
#include "tracing/TracingDots.h"
#include "tracing/TracingMeal.h"
#include "tracing/TracingSheet.h"

class LetterTracer {
public:
    // AnimalNo must be on the roster.
    LetterTracer(engine::Layer& layer, const LetterCase& letterCase);

private:
    void SetPath();
    void addMarkers();
    void layFood();
    void addNameLabel();
    void listen();

    void onTouchBegan(engine::Vec2 point);
    void onTouchMoved(engine::Vec2 point, engine::Vec2 previous);
    void onTouchEnded(engine::Vec2 point);
    void paint(engine::Vec2 finger, engine::Vec2 previous);
    void paintWholeDot();

    void SetCar();
    void Reset();
    void ToolComplet();
    void SetNextButton();
    void Complet();
    void SetSpeling();
    void bringInAnimal();
    void ZoomNext();
    void goToNextLetter();

    const Stroke& stroke() const { return letter_.strokes[PathNo - 1]; }
    StrokeProgress& progress() { return PathPoints[PathNo - 1]; }

    engine::Layer& layer_;
    const LetterCase& case_;
    const Letter& letter_;
    TracingSheet sheet_;
    TracingDots dots_;
    TracingMeal meal_;
    engine::Ref<SkeletonNode> reward_ = AnimalCharacter::create(AnimalNo);  // loaded now, so as not to stall the play

    std::vector<StrokeProgress> PathPoints;  // each stroke's points, and the finger's way along them
    int PathCount = 0;
    int PathNo = 1;  // the present stroke; one past the last when the letter is done
    bool TraceActive = false;
    int touchesEnded_ = 0;  // for the log

    engine::Sprite* FingerMarker = nullptr;
    engine::Sprite* PathMarker = nullptr;
    engine::Label* NameLabel = nullptr;
    Arrow* NextButton = nullptr;
    Setting_panel* SettingPanel = nullptr;
};
