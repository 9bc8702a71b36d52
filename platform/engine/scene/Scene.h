// A scene is the root of one screen. A layer is a node the size of the window that is placed by its
// bottom left corner and scales about its middle.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

class Layer : public Node {
public:
    Layer();

    // The second phase of creation, in which a subclass builds its content.
    virtual bool init() { return true; }
};

// A layer that has been set up, or null when its set-up fails.
template <std::derived_from<Layer> T = Layer>
Ref<T> createLayer() {
    Ref<T> layer = make<T>();
    return static_cast<Layer&>(*layer).init() ? layer : nullptr;
}

}  // namespace engine
