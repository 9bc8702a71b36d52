/*
 * Keeps nearly all of a strand's state in the sprite itself, as scale, rotation, texture and
 * colour; beside these only the type and the remembered rotation change. wear() puts on the
 * opening hairdo, and the salon's tools change it from there.
 */
#include "salon/Strand.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

// Near the picture's lower end, so that cuts, growth and turns leave the root in place.
constexpr Vec2 kRootAnchor{0.5f, 0.04f};
constexpr float kStubScale = 0.04f;
// A little above the stub's scale, so that rounding can't hide a stub from the test.
constexpr float kWidestStub = 0.05f;
constexpr float kGrowthStep = 0.1f;
constexpr Color kUndyed{236, 188, 147};  // until the hairdo gives it its colour

struct Pictures {
    const char* rest;
    const char* flutter;
};

Pictures picturesOf(HairType type) {
    if (type == HairType::Curl) return {"Tavrelo_Curl_Hair_1.png", "Tavrelo_Curl_Hair_2.png"};
    if (type == HairType::SoftCurl) return {"Tavrelo_Soft_Curl_Hair_1.png", "Tavrelo_Soft_Curl_Hair_2.png"};
    return {"Tavrelo_Straight_Hair_1.png", "Tavrelo_Straight_Hair_2.png"};
}

}  // namespace

std::vector<std::string_view> Strand::pictures() {
    std::vector<std::string_view> all;
    for (const HairType type : {HairType::Straight, HairType::Curl, HairType::SoftCurl}) {
        all.insert(all.end(), {picturesOf(type).rest, picturesOf(type).flutter});
    }
    return all;
}

Strand::Strand(const StrandStyle& style, Side side)
    : Sprite(Texture::load(picturesOf(HairType::Straight).rest)), style_(style), side_(side) {
    setPosition(style.root);
    setAnchor(kRootAnchor);
    setColor(kUndyed);
    setGloss(kGloss);
}

void Strand::setType(HairType type) {
    type_ = type;
    setTexture(picturesOf(type).rest);
}

bool Strand::isStub() const {
    return scaleX() <= kWidestStub;
}

bool Strand::isHitBy(Vec2 point) const {
    const std::optional<Transform> fromParent = toParent().inverse();
    // In the strand's own space the box fits however the strand is turned. A strand cut to length
    // 0 has no inverse and is never hit.
    return fromParent && contentBox().contains((*fromParent)(point));
}

float Strand::cutRatio(Vec2 point) const {
    // Whole units only: a point 195.7 away gives 195 / 390 = 0.5.
    return std::trunc(distance(root(), point)) / kFullStrandLength;
}

void Strand::wear(const Hairdo& hairdo) {
    setRotation(hairdo.rotationOf(style_));
    setLength(style_.length / kFullStrandLength);
    setType(style_.type);
    setColor(hairdo.color);
}

void Strand::grow() {
    if (length() >= 1) return;
    // A stub gets its full width back here. The last step may pass 1: 0.95 becomes 1.05 and then
    // stays.
    setScale(1, length() + kGrowthStep);
    setVisible(true);
}

void Strand::trimToStub() {
    setScale(kStubScale);
}

void Strand::turnAwayFrom(Vec2 point) {
    setRotation(rotationAwayFrom(point, root()));
}

void Strand::flutter() {
    const Pictures pictures = picturesOf(type_);
    const float secondsEach = randomBetween(0.05f, 0.2f);  // so that neighbours are out of step
    stopAllActions();
    runAction(repeatForever(animate({pictures.rest, pictures.flutter}, secondsEach)));
}
