/*
 * Turns strokes of soap, water and towel into foam, clean fur and drops. Each bubble and dust
 * patch pairs a marker sprite, whose opacity is the progress count, with a skeleton slot whose
 * alpha is what shows. Lathering takes bubble markers from 255 to 0 and the shower takes them
 * back, clearing dust once a full coat has been reached. The drops are wetted by the shower and
 * dried by the towel. Counters shared by these steps decide when a reward is due. addBubbleMarkers
 * must run before any stroke, because it supplies the skeleton.
 */
#include "care/Coat.h"

using namespace engine;

namespace {

// The opacities of a marker at the two ends of its work.
constexpr std::uint8_t kBare = 255, kFoamed = 0;
constexpr std::uint8_t kDustGone = 0;
constexpr std::uint8_t kDry = 0, kWet = 255;

// What one stroke adds to a marker's opacity and to its slot's alpha, and the opacity at which the work is done.
constexpr Coat::Stroke kLathering{.opacity = -5, .alpha = 0.005, .doneAt = 40};
constexpr Coat::Stroke kRinsingFoam{.opacity = 5, .alpha = -0.005, .doneAt = 221};
constexpr Coat::Stroke kRinsingDust{.opacity = -8, .alpha = -0.008, .doneAt = 60};
constexpr Coat::Stroke kWetting{.opacity = 50, .doneAt = 200};
constexpr Coat::Stroke kDrying{.opacity = -5, .doneAt = 55};

// So many rinsed bubbles take the rest of the foam with them.
constexpr int kFewestRinsed = 43, kMostRinsed = 47;

constexpr int kBehindAll = -1, kAboveAll = 1000;

// A marker already at its finished value is passed over, so it cannot be counted twice.
bool needs(const Sprite* marker, std::uint8_t finished, const Rect& tool) {
    return marker->opacity() != finished && marker->boundingBox().intersects(tool);
}

// Returns whether the stroke was the last one needed. The opacity wraps round at either end.
bool work(Sprite* marker, const Coat::Stroke& stroke) {
    // Lathering from 255 in steps of 5 reaches 40 after 43 strokes, and wetting from 0 in steps of
    // 50 reaches 200 after 4. Work ends short of the final value, so callers set that value
    // themselves.
    marker->setOpacity(static_cast<std::uint8_t>(marker->opacity() + stroke.opacity));
    return stroke.opacity < 0 ? marker->opacity() <= stroke.doneAt : marker->opacity() >= stroke.doneAt;
}

Ref<Action> dripping(Vec2 place) {
    constexpr Vec2 kFall{0, 10};
    // Whole-number halving: a draw of 13 gives 6 fifths, a fall of 1.2 seconds. The varied times
    // keep the drops out of step.
    const int fifths = randomBelow(20) / 2;
    const float seconds = static_cast<float>(fifths) * 0.2f;
    return repeatForever(
        sequence(moveTo(seconds, place - kFall), scaleTo(0.3f, 0), moveTo(0.01f, place + kFall), scaleTo(0.3f, 1)));
}

}  // namespace

void Coat::addBubbleMarkers(SkeletonNode* animal) {
    animal_ = animal;
    mHelper::hideSlot(animal_, "Bubble1");  // no marker drives it
    // Marker i drives slot i + 1, so there is one marker fewer than the coat has places.
    for (int i = 1; i < facts_.coat.count(); ++i) {
        Sprite* marker = addSprite(scene_, "Bubble.png", facts_.coat.place(i));
        marker->setScale(facts_.coat.markerScale);
        marker->setVisible(false);
        setFoamed(bubbles_.emplace_back(Patch{marker, format("Bubble%d", i + 1)}), false);
    }
}

void Coat::addDustAndDrops() {
    for (int i = 0; i < BathAnimal::kDustCount; ++i) {
        dust_.push_back({addSprite(scene_, "Dust_1.png", facts_.dust[i], kBehindAll), format("Dust_%d", i + 1)});
    }
    for (const Vec2 place : facts_.drops) {
        drops_.emplace_back(addSprite(scene_, "bathdrop1.png", place))->runAction(dripping(place));
    }
    setAllDrops(kDry);
}

void Coat::beginWash() {
    if (std::exchange(isWashBegun_, true)) return;
    wetDropCount_ = rinsedBubbleCount_ = 0;
    setAllDrops(kDry);
}

void Coat::lather(const Rect& soap) {
    for (const Patch& bubble : bubbles_) {
        if (!bubble.marker->boundingBox().intersects(soap)) continue;
        if (bubble.marker->opacity() == kFoamed) {
            mHelper::showSlot(animal_, bubble.slot);  // the dress-up may have hidden it
            continue;
        }
        if (!fade(bubble, kLathering)) continue;
        setFoamed(bubble, true);
        // The counter starts at 2 for the first coat and at 0 for later ones. With 50 places there
        // are 49 markers, and the first coat is complete after 46 of them, a later one after 48.
        if (++soapCounter_ >= facts_.coat.count() - 2) finishLathering();
    }
}

// The child need not hunt for the last few bare spots.
void Coat::finishLathering() {
    soapCounter_ = 0;
    isSoapDone_ = isRinseRewardDue_ = true;
    reward();
    audio::playEffect("Reindeer3.mp3");
    // The loop in lather goes on after this, but finds the remaining bubbles foamed and counts
    // none of them.
    for (const Patch& bubble : bubbles_) setFoamed(bubble, true);
}

void Coat::shower(const Rect& water) {
    if (isSoapDone_) rinseDust(water);
    // Before the first full coat, wetting the drops earns a reward by itself. The count is read
    // before wetDrops raises it, so the reward comes on the following stroke.
    if (!isSoapDone_ && wetDropCount_ >= BathAnimal::kDropCount && wetDropCount_ < 2 * BathAnimal::kDropCount) {
        rinsedBubbleCount_ = wetDropCount_ = 0;
        soak();
    } else {
        rewardRinsing();
    }
    rinseFoam(water);
    wetDrops(water);
    // The foam may go before the dust does, or too fast to be counted: a clean animal is rewarded all the same.
    if (isRinseRewardDue_ && isClean()) finishWash();
}

void Coat::rinseDust(const Rect& water) {
    for (const Patch& dust : dust_) {
        if (!needs(dust.marker, kDustGone, water) || !fade(dust, kRinsingDust)) continue;
        ++clearedDustCount_;
        dust.marker->setOpacity(kDustGone);
        mHelper::hideSlot(animal_, dust.slot);
    }
}

void Coat::rewardRinsing() {
    // A range, because one stroke can finish several bubbles at once. A jump from 41 to 48 misses
    // it, and then isClean decides.
    if (rinsedBubbleCount_ < kFewestRinsed || rinsedBubbleCount_ > kMostRinsed) return;
    rinsedBubbleCount_ = 0;
    if (!isSoapDone_) {
        soak();
    } else if (isDustGone()) {
        finishWash();
    }
    for (const Patch& bubble : bubbles_) setFoamed(bubble, false);
}

void Coat::rinseFoam(const Rect& water) {
    for (const Patch& bubble : bubbles_) {
        if (!needs(bubble.marker, kBare, water) || !fade(bubble, kRinsingFoam)) continue;
        setFoamed(bubble, false);
        ++rinsedBubbleCount_;
    }
}

void Coat::wetDrops(const Rect& water) {
    for (Sprite* drop : drops_) {
        if (!needs(drop, kWet, water)) continue;
        // Even a partly wetted drop ends the wash, so the next soap on the body starts the counts
        // again.
        isWashBegun_ = false;
        if (!work(drop, kWetting)) continue;
        drop->setOpacity(kWet);
        ++wetDropCount_;
    }
}

bool Coat::isClean() const {
    const auto isBare = [](const Patch& bubble) { return bubble.marker->opacity() == kBare; };
    return isDustGone() && std::ranges::all_of(bubbles_, isBare);
}

void Coat::finishWash() {
    // Cleared first, or every later shower stroke on a clean animal would reward again.
    isRinseRewardDue_ = false;
    rinsedBubbleCount_ = wetDropCount_ = 0;
    soak();
}

// The shower's reward: the animal drips all over, ready for the towel.
void Coat::soak() {
    setAllDrops(kWet);
    driedDropCount_ = 0;
    reward();
}

void Coat::dry(const Rect& towel) {
    for (Sprite* drop : drops_) {
        if (!needs(drop, kDry, towel) || !work(drop, kDrying)) continue;
        drop->setOpacity(kDry);
        // Once all are dry, the drops left in this loop are skipped by needs.
        if (++driedDropCount_ < BathAnimal::kDropCount) continue;
        setAllDrops(kDry);
        rinsedBubbleCount_ = wetDropCount_ = driedDropCount_ = 0;
        reward();
    }
}

void Coat::hideFoamAndDrops() {
    setAllDrops(kDry);
    for (const Patch& bubble : bubbles_) mHelper::hideSlot(animal_, bubble.slot);
}

void Coat::reward() {
    audio::playEffect("object_tap_sparkle.mp3");
    addParticles(scene_, "bl.plist", winCenter(), kAboveAll);
}

bool Coat::fade(const Patch& patch, const Stroke& stroke) {
    // The slot changes far less than the marker: 43 lathering strokes add only 0.215 to alpha, and
    // setFoamed then jumps it to 1.
    const double alpha = mHelper::GetItemOpacity(animal_, patch.slot) + stroke.alpha;
    mHelper::SetOpacityItem(animal_, patch.slot, static_cast<float>(alpha));
    return work(patch.marker, stroke);
}

void Coat::setFoamed(const Patch& bubble, bool foamed) {
    bubble.marker->setOpacity(foamed ? kFoamed : kBare);
    mHelper::SetOpacityItem(animal_, bubble.slot, foamed ? 1 : 0);
}

void Coat::setAllDrops(std::uint8_t opacity) {
    for (Sprite* drop : drops_) drop->setOpacity(opacity);
}
