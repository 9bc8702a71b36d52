// The jaguar is caught in ten leaves. The child snips them off one by one.
#pragma once

#include "doctor/PatientFrame.h"

class Doctor_Jaguar : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Doctor_Jaguar>(); }
    bool init() override;

    void Char_Expr();

private:
    struct Leaf {
        std::string slot;
        engine::Sprite* loose = nullptr;  // hidden until it is cut, when it falls in place of the slot
    };

    void addLeaves();
    void addScissors();
    void takeScissors(engine::Vec2 point);
    void moveScissors(engine::Vec2 point);
    void putScissorsBack();
    void cut(const Leaf& leaf);
    void finish();

    PatientFrame frame_;
    std::vector<Leaf> leaves_;  // those still on the jaguar
    engine::Sprite* scissors_ = nullptr;
    bool isHoldingScissors_ = false;
};
