// The doctor's ward: the nine patients side by side in a long landscape that the child drags left and right.
// A tapped patient laughs, and a moment later its treatment opens.
#pragma once

#include "frame/Arrow.h"
#include "frame/SceneKit.h"
#include "frame/SoundLoop.h"

class Doctor_LevelScreen : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Doctor_LevelScreen>(); }
    bool init() override;

    void GotoPlay();

private:
    void slideInOnFirstVisit();
    void addLandscape();
    void addPatients();
    void listenToFingers();
    void beginDrag(engine::Vec2 point);
    void drag(engine::Vec2 point);
    void tap(engine::Vec2 point);
    void choosePatient(std::size_t index);

    engine::Sprite* backdrop_ = nullptr;
    engine::Layer* strip_ = nullptr;  // all that scrolls
    Arrow* backButton_ = nullptr;
    std::vector<engine::Node*> patients_;
    engine::Vec2 dragStart_;
    engine::Vec2 dragPrevious_;
    bool hasDragBegun_ = false;
    bool isPatientPending_ = false;
    engine::Ref<engine::Scene> (*chosenScene_)() = nullptr;
    SoundLoop laugh_;
};
