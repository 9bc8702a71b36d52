#include "engine/scene/Label.h"

#include "engine/graphics/Renderer.h"

namespace engine {

Label::Label(const std::string& text, const TextStyle& style, std::optional<Size> box)
    : text_(text), texture_(make<Texture>(renderText(text, style))) {
    setAnchor({0.5f, 0.5f});
    setContentSize(box.value_or(texture_->size()));
}

void Label::draw(const Transform& toTarget) {
    const Rect box = Rect::around(contentSize().center(), texture_->size());
    renderer::draw(*texture_, Quad::of(toTarget, box, {0, 0, 1, 1}, tint()));
}

}  // namespace engine
