// The ant has a red eye. The child carries a dropper to the ring above the eye, where it stays, and squeezes it twice.
#pragma once

#include "doctor/CloseUp.h"
#include "doctor/PatientFrame.h"

class Doctor_Ant : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Doctor_Ant>(); }
    bool init() override;

    void Char_Expr();  // the happy reaction
    void Char_Idel();

private:
    enum class Dropper { Free, Carried, Parked, UsedUp };

    void addEye();
    void addDropper();
    void takeDropper(engine::Vec2 point);
    void carryDropper(engine::Vec2 point);
    void letGo(engine::Vec2 point);
    void putDropperDown(bool parks);
    void giveDrop();
    void finish();

    PatientFrame frame_;
    engine::Sprite* veil_ = nullptr;
    CloseUp* closeUp_ = nullptr;
    engine::Sprite* redness_ = nullptr;
    engine::Ref<engine::ParticleSystem> ring_;
    engine::Sprite* dropper_ = nullptr;
    engine::Sprite* medicine_ = nullptr;
    engine::Sprite* drop_ = nullptr;
    Dropper state_ = Dropper::Free;
    int dropsGiven_ = 0;
};
