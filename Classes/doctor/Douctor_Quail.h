// The quail has four shards of glass in its feathers and two sore spots. The child pulls the shards out with tweezers,
// and then cools the spots with an ice bag.
#pragma once

#include "doctor/PatientFrame.h"
#include "doctor/Stain.h"

class Douctor_Quail : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Douctor_Quail>(); }
    bool init() override;

    void ToolDone();
    void Idel();

private:
    struct Shard {
        std::string slot;
        engine::Sprite* loose = nullptr;  // hidden until it is pulled, when it falls in place of the slot
    };

    void addInjuries();
    void addTools();
    void takeTool(engine::Vec2 point);
    void moveTool(engine::Vec2 point);
    void putToolDown();
    void pullShard();
    void coolSpots();
    bool isHealed() const;
    void finish();

    PatientFrame frame_;
    std::vector<Shard> shards_;  // those still in
    std::vector<Stain> spots_;
    engine::Sprite* mask_ = nullptr;  // its box is the quail
    engine::Sprite* tweezers_ = nullptr;
    engine::Sprite* tip_ = nullptr;
    engine::Sprite* iceBag_ = nullptr;
    engine::Sprite* held_ = nullptr;
    SoundLoop rubbing_;
};
