// Spot the difference: two pictures of one animal differ in five places. A touch that ends on one, in either picture,
// circles it in both and fills a star. After the fifth, the arrow leads on to the next animal, round and round.
#pragma once

#include "cards/SpotPictures.h"
#include "frame/Arrow.h"
#include "frame/SceneKit.h"
#include "frame/mHelper.h"

class Spot_Diffrent : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Spot_Diffrent>(); }
    bool init() override;

private:
    // The hit sprites lie unseen beneath the background; only their boxes matter.
    struct Spot {
        Difference difference;
        engine::Sprite* hitA;
        engine::Sprite* hitB;
        bool isFound = false;

        bool answers(engine::Vec2 point) const { return !isFound && (isAt(hitA, point) || isAt(hitB, point)); }
    };

    void addStars();
    void addPictures();
    void addSpots();

    void onTouchEnded(engine::Vec2 point);
    void reward();
    void mark(Spot& spot);
    SkeletonNode* addCircle(engine::Vec2 middle);

    Arrow* nextButton_ = nullptr;
    std::vector<engine::Sprite*> starFills_;
    std::vector<Spot> spots_;
    int starsFilled_ = 0;
};
