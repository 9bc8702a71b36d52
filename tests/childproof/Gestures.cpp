/*
 * Turns dice rolls and the nodes of the running scene into the points that a finger will pass
 * through. any() mostly builds on purposeful(), then may cut the result short or add a stray
 * point. purposeful() either follows a letter's stroke or calls look(), which refills things_ and
 * places_ for grip(), carry() and rub() to draw from. Those three must not run before look() has,
 * as the dice cannot choose from an empty list. Spots given to noteAnswerAt() come back through
 * grip().
 */
#include "childproof/Gestures.h"

#include "frame/Arrow.h"
#include "frame/Setting_panel.h"
#include "skeleton/SkeletonNode.h"
#include "support/Search.h"
#include "tracing/AlphabatTracing.h"
#include "tracing/CapitalLetters.h"
#include "tracing/SmallLetters.h"
#include "tracing/SmallTracing.h"
#include "tracing/StrokePath.h"

namespace childproof {
namespace {

using namespace engine;

constexpr Rect kScreen{0, 0, 1024, 768};
constexpr Rect kFarAndWide{-3000, -3000, 7000, 7000};
constexpr Rect kAroundTheScreen{-200, -200, 1424, 1168};
constexpr std::size_t kAnswersRemembered = 12;

bool isThing(const Node& node) {
    const bool hasPicture = dynamic_cast<const Sprite*>(&node) || dynamic_cast<const skeleton::SkeletonNode*>(&node);
    return hasPicture && node.isShownWithItsParents() && node.opacity() > 0;
}

// The node itself counts as well as its ancestors; the null parent above the root ends the climb.
bool isInFlyOut(const Node* node) {
    return node && (dynamic_cast<const Setting_panel*>(node) || isInFlyOut(node->parent()));
}

template <class Button>
Vec2 middleOfAny(Dice& dice) {
    const std::vector<Button*> buttons = support::nodesOfType<Button>();
    return buttons.empty() ? kScreen.center() : support::middleOf(*dice.oneOf(buttons));
}

// Null outside the two tracing scenes.
const Letter* letterOnScreen() {
    // AnimalNo counts from 1 and the table from 0, so animal 3 finds its letter at index 2.
    if (!support::nodesOfType<AlphabatTracing>().empty()) return &kCapitalLetters[AnimalNo - 1];
    if (!support::nodesOfType<SmallTracing>().empty()) return &kSmallLetters[AnimalNo - 1];
    return nullptr;
}

}  // namespace

Gesture Gestures::purposeful() {
    // traceLetter() relies on this test for a letter that is not null. It needs nothing from
    // look(), which is why tracing may return before it.
    if (letterOnScreen() && !dice_.oneIn(3)) return traceLetter();
    look();
    if (dice_.oneIn(16)) return rub();
    if (dice_.oneIn(4)) return {dice_.oneIn(2) ? grip() : dice_.oneOf(places_)};
    return carry();
}

Gesture Gestures::any() {
    if (dice_.oneIn(8)) return scribble();
    if (dice_.oneIn(8)) return {anywhere()};
    if (dice_.oneIn(12)) return {middleOfAny<MenuItem>(dice_)};
    if (dice_.oneIn(30)) return {middleOfAny<Arrow>(dice_)};

    Gesture gesture = purposeful();
    // Leaves 1 to size() points, never none, since a gesture needs a first point to land on. A
    // carry, which has two points, becomes a tap half of the time.
    if (dice_.oneIn(6)) gesture.resize(1 + dice_.below(static_cast<int>(gesture.size())));
    if (dice_.oneIn(6)) gesture.push_back(anywhere());
    return gesture;
}

void Gestures::noteAnswerAt(Vec2 point) {
    // A spot that answers again and again takes up one entry, so it cannot crowd out the others.
    if (std::ranges::count(answers_, point) > 0) return;
    answers_.push_back(point);
    if (answers_.size() > kAnswersRemembered) answers_.pop_front();
}

void Gestures::look() {
    // Each list starts with one entry of its own, so that even a bare scene leaves something to
    // choose from.
    things_ = {kScreen};
    places_ = {kScreen.center()};
    director().runningScene()->forEachInDrawingOrder([this](const Node& node) {
        if (!node.parent() || isInFlyOut(&node) || dynamic_cast<const Arrow*>(&node)) return;
        const Vec2 place = node.parent()->toWorldSpace(node.position());
        // Comes before the test of isThing(), so that a hidden node still marks a place to carry
        // things to.
        if (kScreen.contains(place) && std::ranges::count(places_, place) == 0) places_.push_back(place);
        if (!isThing(node)) return;
        const Rect box = support::boxOf(node);
        if (box.width > 0 && box.width < kScreen.width && box.intersects(kScreen)) things_.push_back(box);
    });
}

// Only within the window: what has been carried out of it is out of a child's reach.
Vec2 Gestures::grip() {
    if (!answers_.empty() && dice_.oneIn(2)) return dice_.oneOf(answers_);
    const Vec2 point = dice_.within(dice_.oneOf(things_));
    // A box may jut out of the window. Of one that spans x from -100 to 100 about half the points
    // miss, and those are thrown again over the whole window.
    return kScreen.contains(point) ? point : dice_.within(kScreen);
}

Vec2 Gestures::anywhere() {
    return dice_.within(dice_.oneOf(std::array{kScreen, kAroundTheScreen, kFarAndWide}));
}

Gesture Gestures::carry() {
    return {grip(), dice_.oneOf(places_)};
}

// A tool's tip may be far from the finger, so the finger strays from the places that it makes for.
Gesture Gestures::rub() {
    constexpr int kSpots = 6, kMovesOnEach = 8;
    constexpr Size kTremble{40, 40}, kStray{500, 350};
    Gesture gesture{grip()};
    for (int spots = 0; spots < kSpots; ++spots) {
        const Vec2 spot = dice_.within(Rect::around(dice_.oneOf(places_), dice_.oneIn(2) ? kTremble : kStray));
        for (int move = 0; move < kMovesOnEach; ++move) gesture.push_back(dice_.within(Rect::around(spot, kTremble)));
    }
    return gesture;
}

Gesture Gestures::scribble() {
    constexpr Size kJerk{300, 300};
    Gesture gesture{anywhere()};
    // Gives 1 to 30 points. Each is thrown around the one before it, so the finger wanders instead
    // of circling its start.
    for (int moves = dice_.below(30); moves > 0; --moves) {
        gesture.push_back(dice_.within(Rect::around(gesture.back(), kJerk)));
    }
    return gesture;
}

// Any of the strokes, whether its turn has come or not.
Gesture Gestures::traceLetter() {
    constexpr std::size_t kPointsAMove = 6;
    const Stroke stroke = dice_.oneOf(letterOnScreen()->usedStrokes());
    const StrokePath path = pathOf(stroke);
    Gesture gesture{stroke.startDot};
    // Every sixth point, then the last one, so that the stroke is followed to its end: 20 points
    // give 0, 6, 12, 18 and 19.
    for (std::size_t i = 0; i < path.size(); i += kPointsAMove) gesture.push_back(path[i]);
    gesture.push_back(path.back());
    return gesture;
}

}  // namespace childproof
