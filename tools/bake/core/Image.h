// A picture in memory, on a cairo surface: premultiplied ARGB, rows from the top.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace bake {

// A cairo context that frees itself; pass it wherever a cairo_t* is wanted.
class Canvas {
public:
    explicit Canvas(cairo_surface_t* surface) : context_(cairo_create(surface), cairo_destroy) {}
    operator cairo_t*() const { return context_.get(); }

private:
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
};

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Image {
public:
    Image(int width, int height);  // transparent
    static Image load(const std::filesystem::path& png);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    Canvas canvas() { return Canvas(surface()); }

    std::uint32_t& pixel(int x, int y) { return pixels_[y * stride_ + x]; }
    std::uint32_t pixel(int x, int y) const { return pixels_[y * stride_ + x]; }
    // 0 outside the picture.
    int alpha(int x, int y) const;

    // The smallest box around all that is drawn; empty when nothing is.
    PixelBox drawnBox() const;
    // With its top left corner at (x, y) of the canvas.
    void draw(cairo_t* canvas, double x, double y) const;
    Image cropped(const PixelBox& box) const;
    std::string png() const;

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    std::uint32_t* pixels_ = nullptr;
    std::ptrdiff_t stride_ = 0;  // in pixels
};

}  // namespace bake
