#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <map>

#include "engine/base/Events.h"
#include "engine/base/Worker.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr unsigned kMostUnpackers = 4;

std::map<std::string, Ref<Texture>, std::less<>> cache;

Worker& unpackers() {
    static Worker theOnes(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostUnpackers)));
    return theOnes;
}

// Nothing, when the file is missing or is not a whole picture.
std::optional<PackedPng> readPicture(std::string_view file) {
    const std::optional<std::string> bytes = files::read(file);
    if (!bytes) return std::nullopt;
    std::string reason;
    std::optional<PackedPng> png = PackedPng::read(*bytes, reason);
    if (!png) reportMissing(file, reason);
    return png;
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
    // Pixels that have arrived go to the device now, so that few wait in memory.
    for (const auto& entry : cache) entry.second->settleIfArrived();
    std::optional<PackedPng> png = readPicture(file);
    return cache[std::string(file)] =
               png ? make<Texture>(std::move(*png), std::string(file)) : make<Texture>(Bitmap(), std::string(file));
}

void Texture::releaseUnused() {
    std::erase_if(cache, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

Texture::Texture(const Bitmap& bitmap, std::string name)
    : name_(std::move(name)), size_{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)} {
    take(describe(bitmap));
}

Texture::Texture(PackedPng png, std::string name)
    : name_(std::move(name)), size_{static_cast<float>(png.width()), static_cast<float>(png.height())} {
    auto unpacking = std::make_shared<std::packaged_task<Pixels()>>([png = std::move(png)] {
        std::string reason;
        std::optional<Bitmap> bitmap = png.unpack(reason);
        Pixels pixels = describe(std::move(bitmap).value_or(Bitmap()));
        pixels.reason = reason;
        return pixels;
    });
    unpacking_ = unpacking->get_future();
    unpackers().post([unpacking] { (*unpacking)(); });
}

Texture::Texture(int width, int height)
    : size_{static_cast<float>(width), static_cast<float>(height)},
      drawnBox_{0, 0, static_cast<float>(width), static_cast<float>(height)} {
    upload(width, height, nullptr);
}

Texture::~Texture() {
    if (id_ != 0) glDeleteTextures(1, &id_);
}

Texture::Pixels Texture::describe(Bitmap bitmap) {
    const Rect drawnBox = drawnBoxOf(bitmap);
    const bool isOpaque = std::ranges::all_of(bitmap.pixels, [](Color pixel) { return pixel.a == 255; });
    return {.bitmap = std::move(bitmap), .drawnBox = drawnBox, .isOpaque = isOpaque};
}

void Texture::settleIfArrived() const {
    if (unpacking_.valid() && unpacking_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) settle();
}

void Texture::take(const Pixels& pixels) const {
    if (!pixels.reason.empty()) reportMissing(name_, pixels.reason);
    drawnBox_ = pixels.drawnBox;
    isOpaque_ = pixels.isOpaque;
    upload(pixels.bitmap.width, pixels.bitmap.height, pixels.bitmap.pixels.data());
}

void Texture::upload(int width, int height, const Color* pixels) const {
    if (width <= 0 || height <= 0) return;
    glGenTextures(1, &id_);
    bind(Sampling::Smooth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::bind(Sampling sampling) const {
    settle();
    const GLint filter = isAliased_ || sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace engine
