// The elephant has two dusty patches on its skin. The child blows them away with a dryer.
#pragma once

#include "doctor/CloseUp.h"
#include "doctor/PatientFrame.h"

class Doctor_Elephant : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Doctor_Elephant>(); }
    bool init() override;

    void Happy();
    void Char_Expr();

private:
    void addSkin();
    void takeDryer(engine::Vec2 point);
    void moveDryer(engine::Vec2 point);
    void putDryerDown();
    void blowAt(engine::Vec2 point);
    void wearAway(engine::Sprite& patch);

    PatientFrame frame_;
    CloseUp* closeUp_ = nullptr;
    std::vector<engine::Sprite*> patches_;
    engine::Sprite* dryer_ = nullptr;
    bool isHoldingDryer_ = false;
    SoundLoop blowing_;
};
