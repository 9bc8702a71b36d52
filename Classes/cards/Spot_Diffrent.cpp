/*
 * Builds the scene from the pictures and spots of the current animal, then plays the whole round
 * from the end of each touch. A touch goes first to the arrow, then to the first spot that answers
 * it; that spot earns a star in reward and is circled in mark. The isFound flag of a spot and the
 * count in starsFilled_ move together, one step for each find. When the count reaches
 * kDifferenceCount, the saved animal advances and the arrow is offered, which opens a fresh scene.
 */
#include "cards/Spot_Diffrent.h"

#include "frame/SavedAnimal.h"
#include "frame/Setting_panel.h"

using namespace engine;

namespace {

constexpr Vec2 kFirstStar{630, 730};
constexpr int kIntroductions = 2;
constexpr int kPraises = 5;
constexpr float kCircleScale = 0.2f;
constexpr Vec2 kCircleOrigin{0, -25};  // from the middle of its ring
constexpr int kHitSpriteZ = -1;
constexpr int kCircleZ = 2;
constexpr int kStarBurstZ = 3;
constexpr int kSettingsZ = 150;

}  // namespace

bool Spot_Diffrent::init() {
    if (!Layer::init()) return false;
    ++Ads_Count;
    kSpotTheDifferenceAnimal.load();
    audio::playEffect(format("differences_%d.mp3", 1 + randomBelow(kIntroductions)));
    addChild(Setting_panel::create(), kSettingsZ);
    addBackdrop(*this, "Spot_Diff_Background.png");
    nextButton_ = Arrow::addHiddenNext(*this);
    addStars();
    addPictures();
    addSpots();

    listenToTouches(*this, {.ended = [this](Vec2 point) { onTouchEnded(point); }});
    returnToChooserOnBackKey(*this);
    return true;
}

// Lays the stars from left to right, each one frame's width after the last. The fills are stored
// in that same order, because reward uses starsFilled_ as an index into them. They start
// transparent and a little too large, ready to fade in and shrink to size.
void Spot_Diffrent::addStars() {
    Vec2 place = kFirstStar;
    for (int star = 0; star < kDifferenceCount; ++star) {
        const Sprite* frame = addSprite(*this, "Spot_Diff_Star_bg.png", place);
        Sprite* fill = addSprite(*this, "Spot_Diff_Star.png", place);
        fill->setScale(1.2f);
        fill->setOpacity(0);
        starFills_.push_back(fill);
        place.x += frame->contentSize().width;
    }
}

void Spot_Diffrent::addPictures() {
    const auto addBesideTheMiddle = [this](int version, float side) {
        Sprite* picture = addSprite(*this, format("Diddrent_Image_%d_%d.png", AnimalNo, version), {});
        // The place depends on the picture's own width, so it can be set only once the sprite
        // exists. A picture 400 wide with side -1 goes 200 to the left of kCentre.
        picture->setPosition(SpotBoard::kCentre + Vec2{side * picture->contentSize().width / 2, 0});
    };
    addSprite(*this, "Spot_Diff_Board1.png", SpotBoard::kCentre);
    addBesideTheMiddle(/*version=*/2, /*side=*/-1);
    addBesideTheMiddle(/*version=*/1, /*side=*/+1);
    addSprite(*this, "Spot_Diff_Board2.png", SpotBoard::kCentre);
}

void Spot_Diffrent::addSpots() {
    int number = 0;
    for (const Difference& difference : spotPicture(AnimalNo)) {
        // Art numbers follow the order of the table and start at 1: the first difference of animal
        // 3 uses Diff_Object3_1.png. Reordering the table therefore means renumbering the
        // pictures.
        const std::string art = format("Diff_Object%d_%d.png", AnimalNo, ++number);
        spots_.push_back({.difference = difference,
                          .hitA = addSprite(*this, art, difference.a, kHitSpriteZ),
                          .hitB = addSprite(*this, art, difference.b, kHitSpriteZ)});
    }
}

void Spot_Diffrent::onTouchEnded(Vec2 point) {
    if (isAt(nextButton_, point)) return nextButton_->leadTo(createScene);

    // Spots already found no longer answer, so touching a circled place again earns nothing. Where
    // two spots overlap, one touch finds only the earlier.
    const auto touched = std::ranges::find_if(spots_, [point](const Spot& spot) { return spot.answers(point); });
    if (touched == spots_.end()) return;
    reward();
    mark(*touched);
}

void Spot_Diffrent::reward() {
    audio::playEffect("click.mp3");
    audio::playEffect("object_tap_sparkle.mp3");
    // The index is the count before this find: the first find fills star 0 and leaves the count at
    // 1. A picture must not have more differences than there are stars.
    Sprite* star = starFills_[starsFilled_++];
    star->runAction(sequence(fadeTo(0.2f, 255), scaleTo(0.3f, 1)));
    addParticles(*this, "Blast2.plist", star->position(), kStarBurstZ);
    audio::playEffect(format("Aprrisetion_%d.mp3", 1 + randomBelow(kPraises)));

    if (starsFilled_ == kDifferenceCount) {
        kSpotTheDifferenceAnimal.advance();
        nextButton_->pulse();
    }
}

void Spot_Diffrent::mark(Spot& spot) {
    spot.isFound = true;
    addParticles(*this, "Blast1.plist", spot.difference.markA());
    addParticles(*this, "Blast1.plist", spot.difference.b);
    mHelper::printAllAnimation(addCircle(spot.difference.markA()));
    addCircle(spot.difference.markB());
}

SkeletonNode* Spot_Diffrent::addCircle(Vec2 middle) {
    SkeletonNode* circle = addChild(SkeletonNode::create("Circle2"), kCircleZ);
    circle->setPosition(middle + kCircleOrigin);
    circle->setScale(kCircleScale);
    // Both go on track 0, so the ring is drawn once and then idles in a loop.
    circle->addAnimation(0, "Circle");
    circle->addAnimation(0, "Idle", true);
    return circle;
}
