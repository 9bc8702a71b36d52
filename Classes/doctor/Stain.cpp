/*
 * Counts down the rubs and fades the skeleton slot along with them.
 */
#include "doctor/Stain.h"

using namespace engine;

Stain::Stain(SkeletonNode* animal, std::string slot, std::string_view picture, Vec2 position)
    : animal_(animal), slot_(std::move(slot)), area_(Rect::around(position, Texture::load(picture)->size())) {}

bool Stain::rubWith(const Node& tool) {
    constexpr float kFadePerRub = 0.01f;
    if (isGone() || !area_.intersects(tool.boundingBox())) return false;
    --rubsLeft_;
    // From an opacity of 1, 58 rubs leave 0.42; the 59th sets 0 outright.
    mHelper::SetOpacityItem(animal_, slot_, isGone() ? 0 : mHelper::GetItemOpacity(animal_, slot_) - kFadePerRub);
    return isGone();
}
