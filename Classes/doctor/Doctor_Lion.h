// The lion has dirty teeth. The child flicks eight germs off them with a stick, and then brushes them until
// the foam covers them.
#pragma once

#include "doctor/CloseUp.h"
#include "doctor/PatientFrame.h"

class Doctor_Lion : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Doctor_Lion>(); }
    bool init() override;

    // Opens the mouth of the untreated lion, and is the happy reaction of the treated one.
    void Happy();
    void Hide_Dirt();
    void Char_Expr();

private:
    void addMouth();
    void addGerms();
    void addToolsAndFoam();
    void openMouth();
    void takeTool(engine::Vec2 point);
    void moveTool(engine::Vec2 point);
    void putToolDown();
    void flickGerm();
    void swapTools();
    void scrub();
    void finishBrushing();

    PatientFrame frame_;
    engine::Sprite* veil_ = nullptr;
    CloseUp* mouth_ = nullptr;
    engine::Sprite* dirtyTeeth_ = nullptr;
    std::vector<SkeletonNode*> germs_;  // those still on the teeth
    std::vector<engine::Sprite*> bubbles_;
    engine::Sprite* stick_ = nullptr;
    engine::Sprite* brush_ = nullptr;
    engine::Sprite* held_ = nullptr;
    engine::Sprite* tip_ = nullptr;
    int bubblesBrushed_ = 0;
    SoundLoop scrubbing_;
};
