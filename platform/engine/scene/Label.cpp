/*
 * Renders the text into a texture once, at construction, and then draws that texture about the
 * middle of the content box.
 */
#include "engine/scene/Label.h"

#include "engine/graphics/Renderer.h"

namespace engine {

Label::Label(const std::string& text, const TextStyle& style, std::optional<Size> box)
    : text_(text), texture_(make<Texture>(renderText(text, style))), textSize_(texture_->size()) {
    setAnchor({0.5f, 0.5f});
    setContentSize(box.value_or(textSize_));
    const float margins = static_cast<float>(style.size) / 2;
    // Only the width shrinks, so long text is squeezed, not scaled: at style size 20, text 200
    // wide in a box of 180 becomes 170, with 5 free on each side.
    if (box) textSize_.width = std::min(textSize_.width, box->width - margins);
}

void Label::draw(const Transform& toTarget) {
    const Rect box = Rect::around(contentSize().center(), textSize_);
    renderer::draw(*texture_, Quad::of(toTarget, box, {0, 0, 1, 1}, tint()));
}

}  // namespace engine
