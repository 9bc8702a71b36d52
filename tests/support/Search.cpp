/*
 * Each search collects nodes of one type from the running scene and narrows them down; with no
 * running scene the lists are empty. The pointers belong to the scene, so they must not be used
 * after it is replaced.
 */
#include "support/Search.h"

#include <stdexcept>

#include "engine/scene/Label.h"

namespace support {

using engine::Sprite;

std::vector<Sprite*> sprites(std::string_view picture) {
    std::vector<Sprite*> found = nodesOfType<Sprite>();
    std::erase_if(found, [&](const Sprite* candidate) { return candidate->picture() != picture; });
    return found;
}

Sprite& sprite(std::string_view picture) {
    const std::vector<Sprite*> found = sprites(picture);
    if (found.empty()) throw std::runtime_error("no sprite has the picture " + std::string(picture));
    // The list is in drawing order, so of several matches this is the one drawn first, beneath the
    // others.
    return *found.front();
}

bool shows(std::string_view picture) {
    const engine::Size screen = engine::director().winSize();
    // One visible match is enough, even if other sprites with the picture are hidden or off the
    // screen.
    return std::ranges::any_of(sprites(picture), [&](const Sprite* candidate) {
        return candidate->isShownWithItsParents() && candidate->opacity() > 0 &&
               boxOf(*candidate).intersects({0, 0, screen.width, screen.height});
    });
}

std::vector<std::string> labelTexts() {
    std::vector<std::string> texts;
    for (const engine::Label* label : nodesOfType<engine::Label>()) texts.push_back(label->text());
    return texts;
}

engine::Rect boxOf(const engine::Node& node) {
    return node.toWorld()(node.contentBox());
}

engine::Vec2 middleOf(const engine::Node& node) {
    return boxOf(node).center();
}

}  // namespace support
