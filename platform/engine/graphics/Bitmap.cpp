#include "engine/graphics/Bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Read from the header, so that a forged size is refused before any memory is asked for.
bool hasSaneSize(std::string_view png) {
    constexpr size_t kWidthAt = 16, kHeightAt = 20;
    const auto isSane = [png](size_t offset) {
        Uint32 side = 0;
        std::memcpy(&side, png.data() + offset, sizeof side);
        return SDL_SwapBE32(side) <= Bitmap::kLargestSide;
    };
    return png.size() >= kHeightAt + sizeof(Uint32) && isSane(kWidthAt) && isSane(kHeightAt);
}

Color straight(Color color) {
    if (color.a == 0 || color.a == 255) return color;
    const auto divide = [&](int channel) { return static_cast<std::uint8_t>(std::min(255, channel * 255 / color.a)); };
    return {divide(color.r), divide(color.g), divide(color.b), color.a};
}

}  // namespace

Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, kTransparent) {}

std::optional<Bitmap> Bitmap::fromPng(std::string_view bytes, std::string& reason) {
    if (!hasSaneSize(bytes)) {
        reason = "is not a PNG picture of a usable size";
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = IMG_LoadPNG_RW(stream);
    if (!surface) reason = IMG_GetError();
    SDL_RWclose(stream);
    return surface ? std::optional(fromSurface(surface)) : std::nullopt;
}

Bitmap Bitmap::fromSurface(SDL_Surface* surface) {
    Surface rgba(surface, SDL_FreeSurface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) return {};

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const Color*>(rgba->pixels) + y * (rgba->pitch / sizeof(Color));
        for (int x = 0; x < bitmap.width; ++x) {
            if (row[x].a != 0) bitmap.at(x, y) = row[x].a == 255 ? row[x] : premultiplied(row[x]);
        }
    }
    return bitmap;
}

std::string Bitmap::toPng() const {
    std::vector<Color> plain(pixels.size());
    std::ranges::transform(pixels, plain.begin(), straight);
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(plain.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
    return bytes;
}

}  // namespace engine
