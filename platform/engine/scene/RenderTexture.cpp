/*
 * Ties a sprite's texture to a framebuffer, so that drawing between `begin` and `end` fills the
 * picture the sprite shows. `begin` pushes the target on the renderer and `end` pops it, so the
 * two must be paired. Clearing and reading pixels make such a pair themselves.
 */
#include "engine/scene/RenderTexture.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {

RenderTexture::RenderTexture(Size size) {
    // Fractions are cut off, and a side is at least one pixel: 100.7 gives 100, and 0 gives 1.
    target_.width = std::max(1, static_cast<int>(size.width));
    target_.height = std::max(1, static_cast<int>(size.height));
    sprite_ = addChild(Sprite::create(make<Texture>(target_.width, target_.height)));
    sprite_->setFlippedY(true);
    target_.units = texture()->size();

    glGenFramebuffers(1, &target_.framebuffer);
    // `glFramebufferTexture2D` works on the bound framebuffer, so the target is pushed before the
    // texture is attached, and cleared only after that.
    begin();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture()->id(), 0);
    renderer::clear(kTransparent);
    end();
}

RenderTexture::~RenderTexture() {
    // Only the framebuffer is deleted here. The texture is held by reference and may live on in
    // another sprite.
    glDeleteFramebuffers(1, &target_.framebuffer);
}

void RenderTexture::begin() {
    renderer::pushTarget(target_);
}

void RenderTexture::beginWithClear(Color color) {
    begin();
    renderer::clear(color);
}

void RenderTexture::end() {
    renderer::popTarget();
}

void RenderTexture::clear(Color color) {
    beginWithClear(color);
    end();
}

Bitmap RenderTexture::readPixels() {
    begin();
    Bitmap pixels = renderer::readPixels();
    end();
    return pixels;
}

bool RenderTexture::saveToFile(const std::filesystem::path& file) {
    const std::string png = readPixels().toPng();
    if (png.empty()) log::warn("%s: the picture could not be encoded", file.c_str());
    // When encoding fails nothing is written, so a file already there stays as it was.
    return !png.empty() && files::writeAtomically(file, png);
}

}  // namespace engine
