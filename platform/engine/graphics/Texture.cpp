#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <map>

#include "engine/base/Events.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::map<std::string, Ref<Texture>, std::less<>> cache;

Bitmap readPicture(std::string_view file) {
    const std::optional<std::string> bytes = files::read(file);
    if (!bytes) return {};
    std::string reason;
    std::optional<Bitmap> bitmap = Bitmap::fromPng(*bytes, reason);
    if (!bitmap) reportMissing(file, reason);
    return std::move(bitmap).value_or(Bitmap());
}

void setFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace

Ref<Texture> Texture::load(std::string_view file) {
    if (const auto cached = cache.find(file); cached != cache.end()) return cached->second;
    return cache[std::string(file)] = make<Texture>(readPicture(file), std::string(file));
}

void Texture::releaseUnused() {
    std::erase_if(cache, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

Texture::Texture(const Bitmap& bitmap, std::string name)
    : name_(std::move(name)),
      isOpaque_(std::ranges::all_of(bitmap.pixels, [](Color pixel) { return pixel.a == 255; })) {
    upload(bitmap.width, bitmap.height, bitmap.pixels.data());
}

Texture::Texture(int width, int height) {
    upload(width, height, nullptr);
}

Texture::~Texture() {
    if (id_ != 0) glDeleteTextures(1, &id_);
}

void Texture::upload(int width, int height, const Color* pixels) {
    if (width <= 0 || height <= 0) return;
    size_ = {static_cast<float>(width), static_cast<float>(height)};
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    setFilter(GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::setAliased() {
    glBindTexture(GL_TEXTURE_2D, id_);
    setFilter(GL_NEAREST);
}

}  // namespace engine
