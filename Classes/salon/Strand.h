// One lock of hair, growing from a root that never moves. Its scale Y is its length and its scale X its width;
// at rotation 0 it points straight up.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"
#include "salon/Hairdo.h"

class Strand : public engine::Sprite {
public:
    static constexpr float kGloss = 0.16f;  // without it black hair is one flat shape

    enum class Side { Front, Back };  // of the portrait

    // Of every kind of hair, at rest and fluttering.
    static std::vector<std::string_view> pictures();

    Strand(const StrandStyle& style, Side side);

    engine::Vec2 root() const { return position(); }
    float length() const { return scaleY(); }
    void setLength(float length) { setScaleY(length); }
    HairType type() const { return type_; }
    void setType(HairType type);
    bool isFront() const { return side_ == Side::Front; }
    bool isNarrowed() const { return scaleX() < 1; }
    bool isStub() const;
    // Whether there is enough of it to comb, blow, curl or dye.
    bool canBeStyled() const { return isVisible() && !isStub(); }

    // Points are in the parent's space.
    bool isHitBy(engine::Vec2 point) const;
    // The length at which a cut through the point leaves the strand.
    float cutRatio(engine::Vec2 point) const;

    void wear(const Hairdo& hairdo);
    void grow();
    void trimToStub();
    void turnAwayFrom(engine::Vec2 point);
    // Until its actions are stopped.
    void flutter();

    // Turns to the angle, plus whatever it has been turned by since `rememberRotation`.
    void combTo(float angle) { setRotation(rotation() + angle - previousRotation_); }
    void rememberRotation() { previousRotation_ = rotation(); }

private:
    StrandStyle style_;
    Side side_;
    HairType type_ = HairType::Straight;
    float previousRotation_ = 0;
};
