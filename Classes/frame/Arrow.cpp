/*
 * Builds the arrows and carries out what a press on them does. The next arrow is a flipped
 * previous one, and hiding is a matter of scale, so the pulse, which scales, also reveals. Both
 * ways of leaving a scene make the tap sound before they replace it.
 */
#include "frame/Arrow.h"

#include "frame/Setting_panel.h"
#include "frame/mHelper.h"
#include "tracing/AnimalRoster.h"

using namespace engine;

Arrow::Arrow() : Sprite(Texture::load("food_next.png")) {}

Arrow* Arrow::addPrevious(Node& parent, Vec2 position, int z) {
    Arrow* arrow = parent.addChild(make<Arrow>(), z);
    arrow->setPosition(position);
    return arrow;
}

Arrow* Arrow::addNext(Node& parent, Vec2 position, int z) {
    Arrow* arrow = addPrevious(parent, position, z);
    arrow->setFlippedX(true);
    return arrow;
}

Arrow* Arrow::addHiddenNext(Node& parent, int z) {
    Arrow* arrow = addNext(parent, kCorner, z);
    arrow->putAway();
    return arrow;
}

Arrow* Arrow::addBack(Node& parent) {
    return addPrevious(parent, {74.22f, 711.96f}, 10);
}

Ref<Action> Arrow::pulsing() {
    return repeatForever(sequence(scaleTo(0.2f, 0.7f), scaleTo(0.2f, 1)));
}

void Arrow::putAway() {
    // The actions stop first, as a running pulse would scale the arrow up again.
    stopAllActions();
    setScale(0);
}

void Arrow::pulse() {
    // putAway does not reset the flag, so an arrow put away after its pulse stays hidden.
    if (!std::exchange(hasPulsed_, true)) runAction(pulsing());
}

void Arrow::leadTo(Ref<Scene> (*createScene)()) {
    putAway();
    silenceAndTap();
    showFullScreenAdIfDue();
    director().replaceScene(createScene());
}

void inviteOnwards(int animalNo, Arrow& next, Setting_panel& flyOut) {
    if (animalNo == kZebra) {
        flyOut.OpenSettingPanel();
    } else {
        next.pulse();
    }
}

AlphabetArrows AlphabetArrows::add(Node& parent, Vec2 left, Vec2 right) {
    const AlphabetArrows arrows{Arrow::addPrevious(parent, AnimalNo == kZebra ? right : left),
                                Arrow::addNext(parent, right)};
    // The arrow hidden at each end also keeps turnIfAt from moving AnimalNo past the ant or the
    // zebra.
    if (AnimalNo == kAnt) arrows.previous->putAway();
    if (AnimalNo == kZebra) arrows.next->putAway();
    return arrows;
}

// A scene takes no further touch once it has asked for another, so a second finger cannot turn two pages.
void AlphabetArrows::turnIfAt(Vec2 point, Ref<Scene> (*createScene)()) const {
    const bool forwards = isAt(next, point);
    if (!forwards && !isAt(previous, point)) return;
    silenceAndTap();
    // Changed before createScene runs, because add reads AnimalNo to place the new scene's arrows.
    AnimalNo += forwards ? 1 : -1;
    if (forwards) showFullScreenAdIfDue();
    director().replaceScene(createScene());
}
