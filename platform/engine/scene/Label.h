// One line of text, anchored at its middle. Given a box, it has that size and the text is centred in it,
// narrowed if need be to keep a margin.
#pragma once

#include "engine/graphics/Text.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    static Ref<Label> create(const std::string& text, const TextStyle& style, std::optional<Size> box = {}) {
        return make<Label>(text, style, box);
    }

    Label(const std::string& text, const TextStyle& style, std::optional<Size> box);

    const std::string& text() const { return text_; }

private:
    void draw(const Transform& toTarget) override;

    std::string text_;
    Ref<Texture> texture_;
    Size textSize_;
};

}  // namespace engine
