// The duck has four spots of dust on its feathers. The child rubs them off with a towel.
#pragma once

#include "doctor/PatientFrame.h"
#include "doctor/Stain.h"

class Doctor_Duck : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Doctor_Duck>(); }
    bool init() override;

    void Idel();

private:
    void addDust();
    void addTowel();
    void takeTowel(engine::Vec2 point);
    void moveTowel(engine::Vec2 point);
    void putTowelBack();
    void rubFeathers();
    void finish();
    bool isClean() const;

    PatientFrame frame_;
    std::vector<Stain> dust_;
    engine::Sprite* mask_ = nullptr;  // lies behind the sky; its drawn pixels are the duck
    engine::Sprite* towel_ = nullptr;
    engine::Sprite* marker_ = nullptr;
    bool isHoldingTowel_ = false;
    bool isBeingRubbed_ = false;
    SoundLoop rubbing_;
};
