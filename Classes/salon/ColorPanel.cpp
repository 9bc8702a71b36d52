/*
 * Builds all swatches once, in the constructor, and from then on only scales the whole panel up
 * and down. open() and close() change isOpen_ at once and let the 0.24 second action follow, so
 * the panel counts as settled neither while it grows nor while it shrinks.
 */
#include "salon/ColorPanel.h"

#include "frame/SceneKit.h"

using namespace engine;

namespace {

constexpr const char* kPopSound = "Popup_open.mp3";
constexpr float kPopSeconds = 0.24f;
constexpr int kColumns = 5;
constexpr Vec2 kFirstSwatch{265, 630};
constexpr float kColumnWidth = 120;
constexpr float kRowHeight = 140;

constexpr Color kColorPalette[] = {
    {82, 49, 28},   {104, 61, 31},   {145, 47, 25},   {30, 30, 30},   {60, 14, 8},     //
    {65, 0, 112},   {219, 0, 168},   {251, 81, 0},    {10, 10, 10},   {26, 159, 202},  //
    {6, 68, 185},   {250, 222, 130}, {71, 136, 135},  {208, 32, 13},  {189, 142, 58},  //
    {254, 198, 50}, {94, 0, 9},      {244, 128, 132}, {179, 103, 22}, {21, 199, 8},
};

}  // namespace

ColorPanel::ColorPanel() {
    setScale(0);
    setVisible(false);
    addBackdrop(*this, "bg_black.png");
    addSprite(*this, "hairsalon_color_panel.png", winCenter() + Vec2{0, 30});
    // So that the swatches are drawn in one go.
    Texture::loadTogether({"color1.png", "color2.png", "color-shadow.png"});
    for (const Color color : kColorPalette) addSwatch(color);
}

void ColorPanel::addSwatch(Color color) {
    // The count so far is the new swatch's index: 7 gives column 2 and row 1, and so a place of
    // {505, 490}.
    const int index = static_cast<int>(swatches_.size());
    const int column = index % kColumns, row = index / kColumns;
    Sprite* rim = addSprite(*this, "color1.png", kFirstSwatch + Vec2{kColumnWidth * column, -kRowHeight * row});
    const Vec2 middle = rim->contentSize().center();
    // Depth -1 puts the tinted picture and the shadow behind their rim, which keeps its own
    // colours.
    addSprite(*rim, "color2.png", middle, -1)->setColor(color);
    addSprite(*rim, "color-shadow.png", middle, -1);
    swatches_.push_back({rim, color});
}

void ColorPanel::open() {
    isOpen_ = true;
    audio::playEffect(kPopSound);
    stopAllActions();  // a closing that went on would hide the panel while it waits for a colour
    runAction(sequence(show(), scaleTo(kPopSeconds, 1)));
}

void ColorPanel::close() {
    isOpen_ = false;
    audio::playEffect(kPopSound);
    // Hidden only after it has shrunk; until then isVisible() still keeps the salon's tools from
    // working.
    runAction(sequence(scaleTo(kPopSeconds, 0), hide()));
}

const ColorPanel::Swatch* ColorPanel::swatchAt(Vec2 worldPoint) const {
    return findAt(swatches_, toNodeSpace(worldPoint), &Swatch::sprite);
}
