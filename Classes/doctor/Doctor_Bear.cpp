/*
 * Lets the child move germs one by one from the fur to a jar. grab() sets held_, carry() moves
 * that germ together with an unseen marker, and letGo() uses the marker to choose between
 * putInJar() and putBack(). The number of caught germs drives the rest: the first full batch
 * starts the comb, which fades in the hidden batch, and the last germ shuts the close-up and
 * brings the happy reaction.
 */
#include "doctor/Doctor_Bear.h"

#include "doctor/DoctorKit.h"
#include "doctor/Doctor_Lion.h"

using namespace engine;

namespace {

constexpr Patient kPatient{.animal = kBear,
                           .placement = {{542, 80}, {-1, 1}},
                           .callSeconds = 1.7,
                           .nextPatient = Doctor_Lion::createScene,
                           .leavesOnTouchDown = true};

// The first batch in this list lies deep in the fur until the comb comes.
constexpr int kBatch = 4;
// Three hidden germs share their place with a visible one, for example the first and the fifth.
// The hidden ones come first in the list, so grab() would find them first if it did not ask
// isUncovered().
constexpr Vec2 kGermPlaces[2 * kBatch] = {
    {544.45f, 500.28f}, {909.85f, 539.21f}, {526.98f, 192.78f}, {859.93f, 248.69f},
    {544.45f, 500.28f}, {759.85f, 539.21f}, {526.98f, 192.78f}, {859.93f, 248.69f},
};

// One downward stroke: the time the comb takes to reach its start, that start, and the top of the
// trace it leaves.
struct CombStroke {
    float approachSeconds;
    Vec2 combStart;
    Vec2 partingTop;
};

// In all four strokes the trace begins 214.64 left of the comb's start and 48.42 below it. Move
// both points together.
constexpr CombStroke kCombStrokes[] = {
    {1.0f, {741.62f, 604.64f}, {526.98f, 556.22f}},
    {0.2f, {1016.62f, 684.64f}, {801.98f, 636.22f}},
    {0.3f, {741.62f, 384.64f}, {526.98f, 336.22f}},
    {0.2f, {1091.62f, 384.64f}, {876.98f, 336.22f}},
};

constexpr Vec2 kJarPlace{130, 230};
constexpr Vec2 kJarMouth{150.1f, 255.71f};
constexpr Rect kJarDropArea{100, 240.69f, 150, 150};
constexpr Vec2 kOutOfSight{-500, -200};
constexpr const char* kClosedLid = "Doctor_Bear_bottle_1.png";
constexpr const char* kOpenLid = "Doctor_Bear_bottle_2.png";

// The order is what hides things: germs at rest and in the jar lie below the fur and the lid,
// while a held germ passes over both.
enum Depth { kInFurZ, kInJarZ, kFurZ, kLidZ, kHeldZ, kCombZ = 10 };

Ref<Action> wobble() {
    // Both variants end without skew, so repeating one shows no jump.
    const auto skew = [](float x, float y) { return skewTo(0.2f, x, y); };
    return randomBelow(3) == 1 ? sequence(skew(-5, 5), skew(5, 5), skew(0, 0))
                               : sequence(skew(5, -5), skew(0, 5), skew(0, 0));
}

bool isUncovered(const Node& germ) {
    // Full opacity is required, so a germ that is still fading in cannot be taken yet.
    return germ.opacity() == 255;
}

Rect gripOf(const Node& germ) {
    // The grip reaches from 50 left to 10 right of the germ's position and 80 up. A germ at x
    // 544.45 is gripped from 494.45 to 554.45.
    return {germ.x() - 50, germ.y(), 60, 80};
}

}  // namespace

bool Doctor_Bear::init() {
    if (!Layer::init()) return false;
    frame_.build(*this, kPatient, {[this] { Char_Expr(); }});
    closeUp_ = CloseUp::addTo(*this, 10);
    // addFur() fills germs_ once and nothing is added later, so held_ may point into the vector.
    addFur();
    addJarAndComb();
    audio::playEffect("Bear_Painn.mp3");
    closeUp_->openAfter(3.5f, SoundAction::create("Clinic_bear.mp3", 3.34));
    frame_.listen({.began = [this](Vec2 point) { grab(point); },
                   .moved = [this](Vec2 point) { carry(point); },
                   .ended = [this](Vec2) { letGo(); },
                   .cancelled = [this](Vec2) { putBack(); }});
    return true;
}

void Doctor_Bear::addFur() {
    addBackdrop(*closeUp_, "Doctor_Bear_Background.png");
    addSprite(*closeUp_, "Doctor_Bear_Hair.png", {720, winCenter().y}, kFurZ);
    for (int number = 1; const Vec2 place : kGermPlaces) {
        SkeletonNode* germ = addGerm(*closeUp_, number, place, 0.65f);
        // Numbers 1 to 4 start clear and wait for the comb; 5 to 8 can be seen from the start.
        if (number++ <= kBatch) germ->setOpacity(0);
        germ->runAction(sequence(delay(4), repeatForever(wobble())));
        germs_.push_back({germ, place});
    }
}

void Doctor_Bear::addJarAndComb() {
    addSprite(*closeUp_, "Doctor_Bear_bottle_3.png", kJarPlace);
    lid_ = addSprite(*closeUp_, kClosedLid, kJarPlace, kLidZ);
    marker_ = addMarker(*closeUp_, 0.8f);
    parting_ = addSprite(*closeUp_, "Doctor_Bear_shape.png", kCombStrokes[0].partingTop, kLidZ);
    // Anchored at its top edge, the trace grows downwards as its height is scaled from 0 to 1.
    parting_->setAnchor({0.5f, 1});
    parting_->setScaleY(0);
    comb_ = addSprite(*closeUp_, "Doctor_Bear_Brush.png", {-450, kCombStrokes[0].combStart.y}, kCombZ);
}

// One germ at a time: a second finger would strand the first wherever it was.
void Doctor_Bear::grab(Vec2 point) {
    const auto germ = std::ranges::find_if(germs_, [point](const Germ& each) {
        return !each.isInJar && isUncovered(*each.node) && gripOf(*each.node).contains(point);
    });
    if (held_ || germ == germs_.end()) return;
    held_ = &*germ;
    held_->node->setZOrder(kHeldZ);
    // The marker may still lie at the jar from the last catch. Without this, a tap that never
    // moves would count as a drop into the jar.
    marker_->setPosition(kOutOfSight);
    audio::playEffect("jums.mp3");
    // The closing animation of the last catch may still be running and would shut the lid again
    // under the new germ.
    lid_->stopAllActions();
    lid_->setTexture(kOpenLid);
}

void Doctor_Bear::carry(Vec2 point) {
    if (!held_) return;
    held_->node->setPosition(point);
    marker_->setPosition(point);
}

void Doctor_Bear::letGo() {
    // With nothing held, putBack() returns at once, so a stray release does no harm.
    if (!held_ || !marker_->boundingBox().intersects(kJarDropArea)) return putBack();
    putInJar(*std::exchange(held_, nullptr));

    const int caught = static_cast<int>(std::ranges::count_if(germs_, &Germ::isInJar));
    log::debug("Count %d", caught);
    // Hidden germs cannot be grabbed, so the first four caught are the visible ones. Germs never
    // leave the jar, so the count passes four only once.
    if (caught == kBatch) combFur();
    // The half second lets the last germ finish sinking into the jar.
    if (caught == std::ssize(germs_)) closeUp_->closeAfter(0.5f, [this] { Char_Happy(); });
}

void Doctor_Bear::putInJar(Germ& germ) {
    germ.isInJar = true;
    germ.node->setPosition(kJarMouth);
    germ.node->setZOrder(kInJarZ);
    germ.node->runAction(sequence(spawn(moveBy(0.5f, {0, -60}), scaleTo(0.5f, 0.2f)), hide()));
    germ.node->runAction(SoundAction::create(randomLaugh(5, 4), 0.5));
    lid_->runAction(animate({kOpenLid, kClosedLid}, kToolFrameSeconds));
    // The delay is one picture long, so the lid is heard as its closed picture appears.
    lid_->runAction(sequence(delay(kToolFrameSeconds), SoundAction::create("sc3_trn_off.mp3", 0.41)));
}

void Doctor_Bear::putBack() {
    if (!held_) return;
    const Germ& germ = *std::exchange(held_, nullptr);
    germ.node->setPosition(germ.home);
    germ.node->setZOrder(kInFurZ);
    germ.node->runAction(sequence(jumpBy(0.2f, {}, 30), moveTo(0, germ.home)));
    lid_->setTexture(kClosedLid);
}

void Doctor_Bear::combFur() {
    constexpr float kStrokeSeconds = 0.5f;
    // The traces wait out the comb's first approach, so that the first one starts with the first
    // stroke, after 1 second.
    std::vector<Ref<Action>> combing, partings{delay(kCombStrokes[0].approachSeconds)};
    for (const CombStroke& stroke : kCombStrokes) {
        combing.push_back(
            sequence(moveTo(stroke.approachSeconds, stroke.combStart), moveBy(kStrokeSeconds, {0, -180})));
        partings.push_back(sequence(moveTo(0, stroke.partingTop), scaleTo(0, 1, 0), fadeIn(0),
                                    scaleTo(kStrokeSeconds, 1), fadeOut(0.2f)));
    }
    comb_->runAction(sequence(sequence(combing), moveTo(0.3f, {1500, 204.64f}), hide()));
    parting_->runAction(sequence(partings));

    for (int i = 0; i < kBatch; ++i) {
        // The germs appear at 1.5, 2, 2.5 and 3 seconds, the first of them just as the first
        // stroke ends.
        const float uncoveredAt = 1.5f + 0.5f * i;
        germs_[i].node->runAction(sequence(delay(uncoveredAt), fadeIn(0.3f)));
        germs_[i].node->runAction(sequence(delay(uncoveredAt), SoundAction::create("Tavrelo_comb.mp3", 0.47)));
    }
}

void Doctor_Bear::Char_Happy() {
    frame_.cheer({"Tap"}, 2.1f);
}

void Doctor_Bear::Char_Expr() {
    frame_.settle();
    frame_.arrow()->pulse();
}
