// What every screen is built with: the scene factory, placing pictures, listening to fingers and the back key,
// and the bounce of a pressed button. The design resolution is stretched over the window, so art keeps its size.
#pragma once

#include <typeinfo>

#include "engine/Engine.h"
#include "frame/GameState.h"

engine::Ref<engine::Scene> sceneNamedAfter(const std::type_info& screen);

// A new scene holding a new screen; an empty one when the screen's set-up fails.
template <std::derived_from<engine::Layer> Screen>
engine::Ref<engine::Scene> sceneWith() {
    engine::Ref<engine::Scene> scene = sceneNamedAfter(typeid(Screen));
    if (const auto screen = engine::createLayer<Screen>()) scene->addChild(screen);
    return scene;
}

inline engine::Size winSize() {
    return engine::director().winSize();
}
inline engine::Vec2 winCenter() {
    return winSize().center();
}

engine::Sprite* addSprite(engine::Node& parent, std::string_view file, engine::Vec2 position, int z = 0);
// A picture that fills the screen.
engine::Sprite* addBackdrop(engine::Node& parent, std::string_view file, int z = 0);
// A burst removes itself when it is over, so do not keep the pointer to one.
engine::ParticleSystem* addParticles(engine::Node& parent, std::string_view file, engine::Vec2 position, int z = 0);

// Whether the node's box holds a point of its parent's space. At scale 0 it holds none.
inline bool isAt(const engine::Node* node, engine::Vec2 point) {
    return node->boundingBox().contains(point);
}
// The first of the items whose node is at the point, or null.
template <class Items, class NodeOf>
auto* findAt(Items& items, engine::Vec2 point, NodeOf nodeOf) {
    const auto found = std::ranges::find_if(
        items, [point](const engine::Node* node) { return isAt(node, point); }, nodeOf);
    return found == std::end(items) ? nullptr : &*found;
}
// Whether the boxes of two children of one parent meet.
inline bool overlap(const engine::Node* one, const engine::Node* other) {
    return one->boundingBox().intersects(other->boundingBox());
}
inline bool isIdle(const engine::Node* node) {
    return !node->hasRunningActions();
}

// Handlers that take a touch's point in the layer's space. Any may be left out.
struct TouchHandlers {
    std::function<void(engine::Vec2)> began;
    std::function<void(engine::Vec2)> moved;
    std::function<void(engine::Vec2)> ended;
    std::function<void(engine::Vec2)> cancelled;
};

// Claims and swallows every touch that reaches the layer.
void listenToTouches(engine::Node& layer, const TouchHandlers& handlers);

// On the back key: silences all effects, plays the tap sound, and then does `leave`.
void listenToBackKey(engine::Node& layer, std::function<void()> leave);
// The back key of every game and sub-chooser.
void returnToChooserOnBackKey(engine::Node& layer);
void returnToChooser();

// How the arrows and the back key begin: nothing of the old scene is heard in the new one.
void silenceAndTap();

// A pressed button dips to 0.8 and comes back, in 0.4 s.
engine::Ref<engine::Action> bounce();
