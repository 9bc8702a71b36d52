// The bear has germs in its fur. The child drags them into a jar: four at first, and four more that a comb uncovers.
#pragma once

#include "doctor/CloseUp.h"
#include "doctor/PatientFrame.h"

class Doctor_Bear : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Doctor_Bear>(); }
    bool init() override;

    void Char_Happy();
    void Char_Expr();

private:
    struct Germ {
        SkeletonNode* node = nullptr;
        engine::Vec2 home;
        bool isInJar = false;
    };

    void addFur();
    void addJarAndComb();
    void grab(engine::Vec2 point);
    void carry(engine::Vec2 point);
    void letGo();
    void putInJar(Germ& germ);
    void putBack();
    void combFur();

    PatientFrame frame_;
    CloseUp* closeUp_ = nullptr;
    std::vector<Germ> germs_;
    Germ* held_ = nullptr;
    engine::Sprite* marker_ = nullptr;
    engine::Sprite* lid_ = nullptr;
    engine::Sprite* comb_ = nullptr;
    engine::Sprite* parting_ = nullptr;  // the trace of one stroke of the comb
};
