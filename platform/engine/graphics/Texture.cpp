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

Rect drawnBoxOf(const Bitmap& bitmap) {
    const auto isDrawn = [](Color pixel) { return pixel.a != 0; };
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const std::span<const Color> row = bitmap.row(y);
        const auto first = std::find_if(row.begin(), row.end(), isDrawn);
        if (first == row.end()) continue;
        left = std::min<int>(left, first - row.begin());
        right = std::max<int>(right, row.rend() - std::find_if(row.rbegin(), row.rend(), isDrawn));
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (bottom == 0) return {};
    constexpr float kSpread = 1;  // of smoothing
    return {left - kSpread, top - kSpread, right - left + 2 * kSpread, bottom - top + 2 * kSpread};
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
      drawnBox_(drawnBoxOf(bitmap)),
      isOpaque_(std::ranges::all_of(bitmap.pixels, [](Color pixel) { return pixel.a == 255; })) {
    upload(bitmap.width, bitmap.height, bitmap.pixels.data());
}

Texture::Texture(int width, int height) : drawnBox_{0, 0, static_cast<float>(width), static_cast<float>(height)} {
    upload(width, height, nullptr);
}

Texture::~Texture() {
    if (id_ != 0) glDeleteTextures(1, &id_);
}

void Texture::upload(int width, int height, const Color* pixels) {
    if (width <= 0 || height <= 0) return;
    size_ = {static_cast<float>(width), static_cast<float>(height)};
    glGenTextures(1, &id_);
    bind(Sampling::Smooth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::bind(Sampling sampling) const {
    const GLint filter = isAliased_ || sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace engine
