/*
 * Holds the shared steps for building a screen and for leaving it. The placing helpers add the new
 * node to its parent and return a plain pointer to it, while the listeners wrap a screen's
 * handlers to convert points or to add the tap sound.
 */
#include "frame/SceneKit.h"

#include "frame/LevelScreen.h"

using namespace engine;

Ref<Scene> sceneNamedAfter(const std::type_info& screen) {
    // The compiler's name for a global class is its length followed by the name itself.
    const std::string name = screen.name();
    // "11LevelScreen" becomes "LevelScreen". A class inside a namespace has a name that starts
    // with a letter, and would be kept in its encoded form.
    return make<Scene>(name.substr(name.find_first_not_of("0123456789")));
}

Sprite* addSprite(Node& parent, std::string_view file, Vec2 position, int z) {
    Sprite* sprite = parent.addChild(Sprite::create(file), z);
    sprite->setPosition(position);
    return sprite;
}

Sprite* addBackdrop(Node& parent, std::string_view file, int z) {
    return addSprite(parent, file, winCenter(), z);
}

ParticleSystem* addParticles(Node& parent, std::string_view file, Vec2 position, int z) {
    ParticleSystem* particles = parent.addChild(ParticleSystem::create(file), z);
    particles->setPosition(position);
    return particles;
}

void listenToTouches(Node& layer, const TouchHandlers& handlers) {
    const auto inLayerSpace = [&layer](const std::function<void(Vec2)>& handler) {
        // The handler is copied, since it is called long after the caller's TouchHandlers may be
        // gone.
        return [&layer, handler](Touch& touch) {
            if (handler) handler(layer.toNodeSpace(touch.location));
            return true;
        };
    };
    layer.setTouchListener({.began = inLayerSpace(handlers.began),
                            .moved = inLayerSpace(handlers.moved),
                            .ended = inLayerSpace(handlers.ended),
                            .cancelled = inLayerSpace(handlers.cancelled)});
}

void listenToBackKey(Node& layer, std::function<void()> leave) {
    layer.setKeyListener([leave = std::move(leave)](KeyCode key) {
        if (key != KeyCode::Back) return;
        silenceAndTap();
        leave();
    });
}

void returnToChooserOnBackKey(Node& layer) {
    listenToBackKey(layer, returnToChooser);
}

void returnToChooser() {
    director().replaceScene(LevelScreen::createScene());
}

void silenceAndTap() {
    // Stopping comes first, or it would cut off the tap too.
    audio::stopAllEffects();
    audio::playEffect("tap.mp3");
}

// Ends at scale 1 whatever the scale before, so it suits nodes that normally stand at 1.
Ref<Action> bounce() {
    return sequence(scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1));
}
