/*
 * Makes bitmaps that start transparent, and turns SDL surfaces into premultiplied RGBA.
 */
#include "engine/graphics/Bitmap.h"

#include <SDL.h>

#include <memory>

namespace engine {

Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, kTransparent) {}

Bitmap Bitmap::fromSurface(SDL_Surface* surface) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owner(surface, SDL_FreeSurface);
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Color)));
    premultiply(bitmap.pixels);
    return bitmap;
}

void premultiply(std::span<Color> pixels) {
    for (Color& pixel : pixels) {
        // Opaque pixels stay as they are, and an alpha of 0 clears the colour too. In between, a
        // red of 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
        if (pixel.a != 255) pixel = pixel.a == 0 ? kTransparent : premultiplied(pixel);
    }
}

}  // namespace engine
