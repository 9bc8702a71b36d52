// Draws textured quads with OpenGL ES 2.0. Neighbours that share a texture and a blend function go out in one call,
// and what an opaque backdrop hides does not go out at all.
// All colours, in textures and on quads, have their alpha premultiplied.
#pragma once

#include <array>
#include <functional>

#include "engine/graphics/Texture.h"

namespace engine {

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha };

struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

struct Quad {
    std::array<Vec2, 4> corners;  // in order around the quad, in the units of the target
    std::array<Vec2, 4> uvs;      // 0 to 1, from the texture's first row
    Color color;
    float gloss = 0;  // white light added where the picture is white, whatever the colour; 0 to 1

    // `part` of a texture, in uvs, laid upright over `box` and then transformed.
    static Quad of(const Transform& transform, const Rect& box, const Rect& part, Color color);
};

// Where drawing goes: the window (framebuffer 0) or a texture.
struct RenderTarget {
    unsigned framebuffer = 0;
    int width = 0;  // in pixels
    int height = 0;
    Size units;    // what is stretched over those pixels
    int left = 0;  // where those pixels begin in the framebuffer, from its bottom left
    int bottom = 0;
};

namespace renderer {

// Needs a current GL context. `close` lets go of the shader; the next `open` makes it again.
bool open();
void close();

// Targets nest: a texture may be drawn into in the middle of a frame.
void pushTarget(const RenderTarget& target);
void popTarget();
void clear(Color color);

// Confines drawing to a box, in the units of the target. Clips nest.
void pushClip(const Rect& box);
void popClip();

void draw(Texture& texture, const Quad& quad, BlendFunc blend = {});

// A custom command: runs in its place in the drawing order, after all that was queued before it.
void addCommand(const std::function<void()>& command);

// Carries out all that is queued.
void flush();

// Of the present target. One pixel is counted from the bottom left.
Color readPixel(int x, int y);
Bitmap readPixels();

// Since the previous call.
int takeDrawCallCount();

}  // namespace renderer
}  // namespace engine
