// The ten tool buttons on the salon's two side panels. The icon of the chosen tool bounces.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/Sprite.h"

// In the order of the buttons: down the left panel, then down the right one.
enum SalonTool {
    kHairOil = 1,
    kComb,
    kDryer,
    kScissor,
    kTrimmer,
    kRazor,
    kStraightener,
    kSoftCurler,
    kCurler,
    kColorSpray,
};
inline constexpr int kSalonToolCount = kColorSpray;

class ToolRack {
public:
    void addTo(engine::Node& salon);

    std::optional<SalonTool> toolAt(engine::Vec2 point) const;
    void markChosen(SalonTool tool);

private:
    std::array<engine::Sprite*, kSalonToolCount> buttons_{};
    std::array<engine::Sprite*, kSalonToolCount> icons_{};
};
