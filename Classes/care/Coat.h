// The foam, the dust and the drops on a bath animal, and the rewards for working on them.
// Each lies under a marker whose opacity counts the strokes it has had; a stroke is one move of a tool over the marker.
#pragma once

#include <vector>

#include "care/BathAnimals.h"
#include "frame/SceneKit.h"
#include "frame/mHelper.h"

class Coat {
public:
    struct Stroke {
        int opacity;
        double alpha = 0;
        int doneAt;
    };

    Coat(engine::Node& scene, const BathAnimal& facts) : scene_(scene), facts_(facts) {}

    void addBubbleMarkers(SkeletonNode* animal);
    void addDustAndDrops();

    // One stroke of a tool on all that its box meets.
    void lather(const engine::Rect& soap);
    void shower(const engine::Rect& water);
    void dry(const engine::Rect& towel);
    // Soap on the body begins a new wash, in which the drops start afresh.
    void beginWash();

    // For the dress-up. The markers and the counts stay as they are.
    void hideFoamAndDrops();

private:
    struct Patch {
        engine::Sprite* marker;
        std::string slot;
    };

    void finishLathering();
    void rinseDust(const engine::Rect& water);
    void rewardRinsing();
    void rinseFoam(const engine::Rect& water);
    void wetDrops(const engine::Rect& water);
    bool isDustGone() const { return clearedDustCount_ >= BathAnimal::kDustCount; }
    bool isClean() const;
    void finishWash();
    void soak();
    void reward();

    // Returns whether the stroke was the last one needed.
    bool fade(const Patch& patch, const Stroke& stroke);
    void setFoamed(const Patch& bubble, bool foamed);
    void setAllDrops(std::uint8_t opacity);

    engine::Node& scene_;
    const BathAnimal& facts_;
    SkeletonNode* animal_ = nullptr;
    std::vector<Patch> bubbles_;
    std::vector<Patch> dust_;
    std::vector<engine::Sprite*> drops_;

    bool isWashBegun_ = false;  // the soap has touched the body since the shower last wetted a drop
    bool isSoapDone_ = false;
    bool isRinseRewardDue_ = false;  // for the last full coat of foam
    int soapCounter_ = 2;
    int rinsedBubbleCount_ = 0;
    int clearedDustCount_ = 0;
    int wetDropCount_ = 1;
    int driedDropCount_ = 0;
};
