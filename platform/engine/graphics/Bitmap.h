// Pixels in memory: RGBA bytes with the alpha premultiplied, rows from the top.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

struct SDL_Surface;

namespace engine {

struct Bitmap {
    static constexpr int kLargestSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows);  // transparent

    // Nothing, and the reason, for bytes that are not a whole PNG of a sane size, in 8-bit RGB or RGBA.
    static std::optional<Bitmap> fromPng(std::string_view bytes, std::string& reason);
    // Takes over the surface, whose alpha is not premultiplied.
    static Bitmap fromSurface(SDL_Surface* surface);
    std::string toPng() const;

    std::span<Color> row(int y) { return std::span(pixels).subspan(static_cast<size_t>(y) * width, width); }
    std::span<const Color> row(int y) const { return std::span(pixels).subspan(static_cast<size_t>(y) * width, width); }
    Color& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A PNG file whose chunks and header have been read, and whose pixels are still packed.
class PackedPng {
public:
    // Nothing, and the reason, for bytes that are not a whole PNG of a sane size, in 8-bit RGB or RGBA.
    static std::optional<PackedPng> read(std::string_view file, std::string& reason);

    int width() const { return static_cast<int>(width_); }
    int height() const { return static_cast<int>(height_); }
    // Touches nothing but this, so it may run on any thread.
    std::optional<Bitmap> unpack(std::string& reason) const;

private:
    PackedPng() = default;
    void readHeader(std::string_view header);
    size_t storedSize() const;  // bytes, when unpacked
    std::optional<Bitmap> readRows() const;

    size_t width_ = 0;
    size_t height_ = 0;
    size_t channels_ = 0;
    std::string packedRows_;
};

constexpr std::uint8_t multiplyBytes(int a, int b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

constexpr Color premultiplied(Color color) {
    return {multiplyBytes(color.r, color.a), multiplyBytes(color.g, color.a), multiplyBytes(color.b, color.a), color.a};
}

void premultiply(std::span<Color> pixels);

}  // namespace engine
