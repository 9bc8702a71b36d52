// The monkey has germs in its ear. The child moves a magnifier with a dropper over them and lets go to give each a
// drop. It is the last patient, so its cure opens the fly-out.
#pragma once

#include "doctor/CloseUp.h"
#include "doctor/PatientFrame.h"

class Doctor_Monkey : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Doctor_Monkey>(); }
    bool init() override;

    void Happay();
    void Char_Expr();

private:
    void addEar();
    void addTools();
    void takeTools(engine::Vec2 point);
    void moveTools(engine::Vec2 point);
    void letGo();
    void giveDrop(SkeletonNode& germ);
    void finish();

    PatientFrame frame_;
    CloseUp* ear_ = nullptr;
    std::vector<SkeletonNode*> germs_;  // those still in the ear
    engine::Sprite* carrier_ = nullptr;
    engine::Sprite* magnifier_ = nullptr;
    engine::Sprite* dropper_ = nullptr;
    engine::ProgressBar* medicine_ = nullptr;
    engine::Sprite* marker_ = nullptr;
    bool isHoldingTools_ = false;
};
