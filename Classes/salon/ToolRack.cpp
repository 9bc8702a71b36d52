/*
 * Builds the salon's side panels, finds the tool under a point and makes one icon bounce. addTo
 * fills both arrays, and an index in them is the tool's value less one. markChosen calls through
 * every icon pointer, so addTo has to run first.
 */
#include "salon/ToolRack.h"

#include "frame/SceneKit.h"

using namespace engine;

namespace {

constexpr int kPanelZ = 6009;
constexpr int kButtonZ = 8000;
constexpr int kFirstIconTag = 10001;
constexpr int kButtonsPerPanel = 5;
constexpr const char* kButton = "Harsalon_Button.png";

constexpr std::array<const char*, kSalonToolCount> kIcons{
    "Tavrelo_Panel_Hairoil.png",     "Tavrelo_Panel_Comb.png",      "Tavrelo_Panel_Dryer.png",
    "Tavrelo_Panel_Scissor.png",     "Tavrelo_Panel_Trimmer.png",   "Tavrelo_ToolRazor.png",
    "Tavrelo_Panel_Straightner.png", "Tavrelo_Panel_Curlytool.png", "Tavrelo_Panel_SoftCurly.png",
    "Tavrelo_Color_Thumb.png",
};

// Index 7 gives row 2 of the right panel: x is 975 and y is 585 - 200 = 385.
Vec2 buttonPosition(int index) {
    const int row = index % kButtonsPerPanel;
    return {index < kButtonsPerPanel ? 56.0f : 975.0f, 585.0f - 100 * row};
}

}  // namespace

void ToolRack::addTo(Node& salon) {
    std::vector<std::string_view> pictures(kIcons.begin(), kIcons.end());
    pictures.emplace_back(kButton);
    Texture::loadTogether(pictures);  // so that the buttons are drawn in one go
    for (const float x : {51, 974}) addSprite(salon, "Hair_Salon_Panel.png", {x, 389.93f}, kPanelZ);
    for (int i = 0; i < kSalonToolCount; ++i) {
        buttons_[i] = addSprite(salon, kButton, buttonPosition(i), kButtonZ);
        // The icon is a child of its button, so its position is measured inside the button.
        icons_[i] = addSprite(*buttons_[i], kIcons[i], buttons_[i]->contentSize().center());
        icons_[i]->setTag(kFirstIconTag + i);
    }
}

std::optional<SalonTool> ToolRack::toolAt(Vec2 point) const {
    for (int i = 0; i < kSalonToolCount; ++i) {
        if (isAt(buttons_[i], point)) return static_cast<SalonTool>(i + 1);
    }
    return std::nullopt;
}

void ToolRack::markChosen(SalonTool tool) {
    for (Sprite* icon : icons_) {
        // A jump broken off midway leaves its icon off centre, so every icon is stopped and put
        // back before the chosen one starts.
        icon->stopAllActions();
        icon->setPosition(icon->parent()->contentSize().center());
    }
    icons_[tool - 1]->runAction(repeatForever(easeIn(jumpBy(0.6f, {}, 15), 1)));
}
