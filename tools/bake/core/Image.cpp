/*
 * Loads, measures, crops and encodes pictures held on cairo surfaces. Drawing goes through cairo,
 * while measuring and encoding read the pixels directly, which relies on every picture having the
 * one format set in the constructor. Failures of cairo or the encoder are thrown as exceptions.
 */
#include "bake/core/Image.h"

#include <algorithm>

#include "bake/core/Error.h"
#include "engine/graphics/Bitmap.h"

namespace bake {

Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // Cairo returns an error surface instead of null, so a failure shows only in the status.
    if (const cairo_status_t status = cairo_surface_status(surface())) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    pixels_ = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
    // Cairo gives the stride in bytes and may pad rows, so pixel() must step by it and not by the
    // width.
    stride_ = cairo_image_surface_get_stride(surface()) / 4;
}

Image Image::load(const std::filesystem::path& png) {
    const decltype(surface_) read(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    if (const cairo_status_t status = cairo_surface_status(read.get())) {
        throw Error(png, cairo_status_to_string(status));
    }
    // A PNG may be read into another cairo format; painting it onto a new Image gives the ARGB32
    // that pixel() expects.
    Image image(cairo_image_surface_get_width(read.get()), cairo_image_surface_get_height(read.get()));
    const Canvas pen = image.canvas();
    cairo_set_source_surface(pen, read.get(), 0, 0);
    cairo_paint(pen);
    return image;
}

int Image::alpha(int x, int y) const {
    return x < 0 || y < 0 || x >= width() || y >= height() ? 0 : static_cast<int>(pixel(x, y) >> 24);
}

PixelBox Image::drawnBox() const {
    const int columns = width(), rows = height();
    // The edges start crossed over, so right is still -1 if nothing was drawn. Pixels in columns 3
    // to 5 give a width of 5 - 3 + 1 = 3.
    int left = columns, right = -1, top = rows, bottom = -1;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (pixel(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? PixelBox{} : PixelBox{left, top, right - left + 1, bottom - top + 1};
}

void Image::draw(cairo_t* canvas, double x, double y) const {
    cairo_set_source_surface(canvas, surface(), x, y);
    cairo_paint(canvas);
}

Image Image::cropped(const PixelBox& box) const {
    Image part(box.width, box.height);
    // The negative shift brings the corner of the box to (0, 0). Where the box reaches beyond the
    // picture, the result stays transparent.
    draw(part.canvas(), -box.x, -box.y);
    return part;
}

std::string Image::png() const {
    engine::Bitmap bitmap(width(), height());
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // The bitmap takes red, green, blue, alpha: 0x80402010 becomes {0x40, 0x20, 0x10,
            // 0x80}.
            const auto channel = [argb = pixel(x, y)](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
            bitmap.at(x, y) = {channel(16), channel(8), channel(0), channel(24)};
        }
    }
    std::string bytes = bitmap.toPng();
    if (bytes.empty()) throw std::runtime_error("the picture could not be encoded");
    return bytes;
}

}  // namespace bake
