// What the salon's ten tools do to the strands under a finger.

#include "salon/HairSalon.h"

using namespace engine;

namespace {

constexpr float kShortestCuttable = 0.2f;
constexpr float kRazorReach = 3;  // times the tool dot
constexpr float kZAtDryer = 1800;
constexpr float kFallSeconds = 0.5f;
constexpr float kFallHeight = 100;
constexpr float kSpraySeconds = 0.15f;

bool isStyledAt(const Strand& strand, Vec2 point) {
    return strand.canBeStyled() && strand.isHitBy(point);
}

// A stub still counts here, though not in isStyledAt.
bool isCutAt(const Strand& strand, Vec2 point) {
    return strand.isVisible() && strand.isHitBy(point);
}

}  // namespace

void HairSalon::HairOilMethod(Vec2 point) {
    magicParticle_->setPosition(point);
    const Rect reach = toolDotAt(point, 1);
    for (Strand* strand : strands_) {
        // The root is tested as well, because stubble is hard to hit. Hidden strands aren't left
        // out, so the oil brings back what the razor took.
        if (strand->isHitBy(point) || reach.contains(strand->root())) strand->grow();
    }
}

void HairSalon::CombMethod(Vec2 point) {
    // Measured from where the touch began, not from the last move: a finger now straight to the
    // right of that point gives 90 degrees.
    const Vec2 stroke = point - touchBeganPoint_;
    const float angle = degrees(std::atan2(stroke.x, stroke.y));  // clockwise from straight up
    for (Strand* strand : strands_) {
        if (!isStyledAt(*strand, point)) continue;
        strand->combTo(angle);
        SetPreviousRotation();
    }
}

void HairSalon::blowDry(Vec2 point) {
    dryerParticle_->setPosition(point);
    BlowerMethod(point);
    // The particles borrow the angle of the second strand, which was turned away from the finger
    // just now if it can be styled. Without an animal there are no strands, hence the check.
    if (strands_.size() > 1) dryerParticle_->setRotation(strands_[1]->rotation());
}

void HairSalon::BlowerMethod(Vec2 point) {
    for (Strand* strand : strands_) {
        if (strand->canBeStyled()) strand->turnAwayFrom(point);
        // Nearer roots get a higher z: 1500 at 300 units, 1700 at 100. Beyond 1799 units the old z
        // stays, and strands behind the portrait keep theirs.
        const float z = kZAtDryer - distance(strand->root(), point);
        if (strand->isFront() && z >= 1) strand->setZOrder(static_cast<int>(z));
    }
}

void HairSalon::SccisorMethod(Vec2 point) {
    for (Strand* strand : strands_) {
        // Strands too short for shorten() are left as they are; the trimmer and the razor take
        // those further.
        if (isCutAt(*strand, point)) shorten(*strand, point);
    }
}

void HairSalon::TrimmerMethod(Vec2 point) {
    for (Strand* strand : strands_) {
        // Only a strand that shorten() refuses goes on to become a stub, so a long one needs at
        // least two passes.
        if (!isCutAt(*strand, point) || shorten(*strand, point)) continue;
        strand->trimToStub();
        ParticleGenerator(*strand, point, strand->cutRatio(point));
    }
}

void HairSalon::RazorMethod(Vec2 point) {
    for (Strand* strand : strands_) {
        if (!isUnderRazor(*strand, point) || shorten(*strand, point)) continue;
        strand->setVisible(false);
        ParticleGenerator(*strand, point, strand->cutRatio(point));
    }
}

// Stubble is too thin for a finger to find, so the razor takes all that is near.
bool HairSalon::isUnderRazor(const Strand& strand, Vec2 point) const {
    // A full-width strand must be hit itself; a narrowed one only has to touch a box three times
    // the size of the tool dot.
    if (!strand.isNarrowed()) return isCutAt(strand, point);
    return strand.isVisible() && toolDotAt(point, kRazorReach).intersects(strand.boundingBox());
}

Rect HairSalon::toolDotAt(Vec2 point, float scale) const {
    const Size size = toolDot_->contentSize();
    return Rect::around(point, {size.width * scale, size.height * scale});
}

// Cuts the strand off at the point. False when there is too little to cut.
bool HairSalon::shorten(Strand& strand, Vec2 point) {
    const float ratio = strand.cutRatio(point);
    // At 0.8 long, a cut 195 units from the root leaves 0.5; one at or past the tip has nothing to
    // take.
    if (strand.length() <= kShortestCuttable || strand.length() <= ratio) return false;
    // About half the cuts drop a piece, and they do so before the strand is shortened, since the
    // piece's size comes from the old length.
    if (randomBelow(2) == 1) ParticleGenerator(strand, point, ratio);
    strand.setLength(ratio);
    return true;
}

void HairSalon::ParticleGenerator(const Strand& strand, Vec2 point, float ratio) {
    Sprite* piece = addSprite(*this, strand.picture(), point, strand.zOrder());
    piece->setGloss(Strand::kGloss);
    piece->setScale(strand.scaleX(), strand.length() - ratio);
    piece->setColor(strand.color());
    piece->runAction(sequence(spawn(fadeOut(kFallSeconds), moveBy(kFallSeconds, {0, -kFallHeight}),
                                    rotateTo(kFallSeconds, static_cast<float>(randomBelow(360)))),
                              removeSelf()));
}

void HairSalon::StraightMethod(Vec2 point) {
    reshape(point, HairType::Straight);
}

void HairSalon::SoftCurlMethod(Vec2 point) {
    reshape(point, HairType::SoftCurl);
}

void HairSalon::CurlMethod(Vec2 point) {
    reshape(point, HairType::Curl);
}

void HairSalon::reshape(Vec2 point, HairType type) {
    for (Strand* strand : strands_) {
        // Only the picture changes; length, angle and colour stay.
        if (isStyledAt(*strand, point)) strand->setType(type);
    }
}

void HairSalon::ColorMethod(Vec2 point) {
    for (Strand* strand : strands_) {
        if (!isStyledAt(*strand, point)) continue;
        // Coloured first, because the dot takes its colour from the strand.
        strand->setColor(chosenColor_);
        addSprayDot(*strand, point);
    }
}

void HairSalon::addSprayDot(const Strand& strand, Vec2 point) {
    Sprite* dot = addSprite(*this, kSprayDot, point, strand.zOrder() + 1);
    dot->setColor(strand.color());
    dot->runAction(sequence(fadeOut(kSpraySeconds), removeSelf()));
}
