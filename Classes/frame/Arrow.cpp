#include "frame/Arrow.h"

#include "engine/Engine.h"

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
    stopAllActions();
    setScale(0);
}

void Arrow::pulse() {
    if (!std::exchange(hasPulsed_, true)) runAction(pulsing());
}
