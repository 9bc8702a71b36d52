// Finds nodes in the running scene, in drawing order, so that a test can look at a scene as the child does.
#pragma once

#include <string_view>
#include <vector>

#include "engine/app/Director.h"
#include "engine/scene/Sprite.h"

namespace support {

template <class T>
std::vector<T*> nodesOfType() {
    std::vector<T*> found;
    if (engine::Scene* scene = engine::director().runningScene()) {
        scene->forEachInDrawingOrder([&](engine::Node& node) {
            if (T* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
    }
    return found;
}

// Hidden ones included.
std::vector<engine::Sprite*> sprites(std::string_view picture);

// The first one. Throws, which fails the test, if there is none.
engine::Sprite& sprite(std::string_view picture);

// Whether some sprite with the picture can be seen: on the screen, visible, and neither clear nor at scale 0.
bool shows(std::string_view picture);

// The text of every label.
std::vector<std::string> labelTexts();

// In the world, where a finger would find the node.
engine::Rect boxOf(const engine::Node& node);
engine::Vec2 middleOf(const engine::Node& node);

}  // namespace support
