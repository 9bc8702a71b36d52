/*
 * Gathers textured quads into batches and draws them with one OpenGL ES shader. draw turns a quad
 * into six vertices, which join the last batch if texture page, blending and sampling match.
 * Changes of target or clip, clearing and reading back flush the queue first, so that queued quads
 * are drawn under the state they were meant for. open comes before drawing, and each pushed target
 * has its own stack of clips.
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/base/Log.h"

namespace engine {

// The corners run bottom left, bottom right, top right, top left, an order that covers and enqueue
// rely on. Places in the picture count downwards, so the bottom corners take part.top(), the
// larger y.
Quad Quad::of(const Transform& transform, const Rect& box, const Rect& part, Color color) {
    return {{transform(Vec2{box.x, box.y}), transform(Vec2{box.right(), box.y}),
             transform(Vec2{box.right(), box.top()}), transform(Vec2{box.x, box.top()})},
            {{{part.x, part.top()}, {part.right(), part.top()}, {part.right(), part.y}, {part.x, part.y}}},
            color};
}

namespace renderer {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
attribute float gloss;
varying vec2 place;
varying vec4 tint;
varying float shine;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    place = uv;
    tint = color;
    shine = gloss;
})";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 place;
varying vec4 tint;
varying float shine;
void main() {
    vec4 texel = texture2D(picture, place);
    float whiteness = max(16.0 * texel.g - 15.0, 0.0);
    gl_FragColor = texel * tint + vec4(vec3(shine * whiteness), 0.0);
})";

// The slots that open binds to the shader's names and flush points at the fields of Vertex.
enum Attribute : GLuint { kPosition, kUv, kColor, kGloss };

constexpr BlendFunc kReplace{BlendFactor::One, BlendFactor::Zero};

struct Vertex {
    Vec2 position;  // -1 to 1 across the target
    Vec2 uv;
    Color color;
    float gloss = 0;
};

// A run of vertices for one draw call. The Ref keeps the texture alive until the flush, even if
// the caller lets go of it.
struct Batch {
    Ref<Texture> texture;
    BlendFunc blend;
    Texture::Sampling sampling{};
    int vertexCount = 0;
};

// The last clip is already cut to those before it, so popping it brings back the earlier box.
struct Destination {
    RenderTarget target;
    std::vector<Rect> clips;
};

GLuint program = 0;
std::vector<Batch> batches;
std::vector<Vertex> vertices;  // of all the batches, in their order
std::vector<Destination> destinations;
int drawCalls = 0;

GLenum toGl(BlendFactor factor) {
    // Indexed by the factor's value, so the order must follow that of BlendFactor.
    constexpr GLenum kFactors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA};
    return kFactors[static_cast<int>(factor)];
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void attachShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader only gets marked here; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

void applyDestination() {
    if (destinations.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    const auto& target = destinations.back().target;
    const auto& clips = destinations.back().clips;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.left, target.bottom, target.width, target.height);
    setEnabled(GL_SCISSOR_TEST, !clips.empty());
    if (clips.empty()) return;

    const auto column = [&](float x) {
        return target.left + static_cast<int>(std::lround(x * target.width / target.units.width));
    };
    const auto row = [&](float y) {
        return target.bottom + static_cast<int>(std::lround(y * target.height / target.units.height));
    };
    const Rect& clip = clips.back();
    // The size is the difference of two rounded edges, so that boxes sharing an edge share it in
    // pixels too. At one pixel a unit and a target at 0, a box from 10.4 to 20.6 starts at 10 and
    // is 21 - 10 = 11 wide.
    glScissor(column(clip.x), row(clip.y), column(clip.right()) - column(clip.x), row(clip.top()) - row(clip.y));
}

// True only if all corners lie beyond, or on, the same edge. A slanted quad that just passes a
// corner of the target may be kept, which costs a draw but loses no picture.
bool liesOutside(const Quad& quad, Size area) {
    const auto all = [&](auto test) { return std::ranges::all_of(quad.corners, test); };
    return all([](Vec2 p) { return p.x <= 0; }) || all([&](Vec2 p) { return p.x >= area.width; }) ||
           all([](Vec2 p) { return p.y <= 0; }) || all([&](Vec2 p) { return p.y >= area.height; });
}

// Each corner is held against the target's matching corner, so a mirrored quad counts as not
// covering; it is then drawn over the queue as usual.
bool covers(const Quad& quad, Size area) {
    const auto [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
    return bottomLeft.x <= 0 && bottomLeft.y <= 0 && bottomRight.x >= area.width && bottomRight.y <= 0 &&
           topRight.x >= area.width && topRight.y >= area.height && topLeft.x <= 0 && topLeft.y >= area.height;
}

// Where each pixel of the picture falls squarely on one of the target, blending four of them gives the same colour
// as taking the nearest, and costs a software driver twice as much.
Texture::Sampling samplingFor(const Texture& texture, const Quad& quad, const RenderTarget& target) {
    const auto isNear = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    const auto pixel = [&](int corner) {
        const Vec2 point = quad.corners[corner];
        return Vec2{point.x * target.width / target.units.width, point.y * target.height / target.units.height};
    };
    const auto texel = [&](int corner) {
        return Vec2{quad.uvs[corner].x * texture.size().width, quad.uvs[corner].y * texture.size().height};
    };
    // A corner fits if it is as far from corner 0 in pixels as in texels, and the shift between
    // the two is whole. A picture whose texel 0 falls on pixel 10.5 fails and is smoothed.
    const auto fits = [&](int corner) {
        const Vec2 onTarget = pixel(corner) - pixel(0), inPicture = texel(corner) - texel(0);
        const Vec2 shift = pixel(corner) - texel(corner);
        return isNear(std::abs(onTarget.x), std::abs(inPicture.x)) && isNear(shift.x, std::round(shift.x)) &&
               isNear(std::abs(onTarget.y), std::abs(inPicture.y)) && isNear(shift.y, std::round(shift.y));
    };
    return std::ranges::all_of(std::array{0, 1, 2, 3}, fits) ? Texture::Sampling::Nearest : Texture::Sampling::Smooth;
}

void emptyQueue() {
    batches.clear();
    vertices.clear();
}

void enqueue(Texture& texture, BlendFunc blend, Texture::Sampling sampling, const Quad& quad, Size area) {
    const auto suits = [&](const Batch& batch) {
        return &batch.texture->page() == &texture.page() && batch.texture->isAliased() == texture.isAliased() &&
               batch.blend == blend && batch.sampling == sampling;
    };
    // Only the last batch may grow; joining an earlier one would change which quad lies on top.
    if (batches.empty() || !suits(batches.back())) batches.push_back({&texture, blend, sampling});
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        const Vec2 point = quad.corners[corner];
        // Maps 0 to width onto -1 to 1: at a width of 200, an x of 50 becomes 100 / 200 - 1 =
        // -0.5.
        vertices.push_back({{2 * point.x / area.width - 1, 2 * point.y / area.height - 1},
                            texture.onPage(quad.uvs[corner]),
                            quad.color,
                            quad.gloss});
        ++batches.back().vertexCount;
    }
}

}  // namespace

bool open() {
    if (program != 0) return true;
    program = glCreateProgram();
    attachShader(GL_VERTEX_SHADER, kVertexShader);
    attachShader(GL_FRAGMENT_SHADER, kFragmentShader);
    // Bound before linking, which is when the slots take effect.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kGloss, "gloss");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char reason[256] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        log::warn("The graphics driver refused the shader: %s", reason);
        // Sets program back to 0, so that open can be tried again.
        close();
        return false;
    }
    glUseProgram(program);
    for (const GLuint attribute : {kPosition, kUv, kColor, kGloss}) glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    return true;
}

void close() {
    // What is still queued is dropped undrawn, and its textures are let go.
    emptyQueue();
    destinations.clear();
    glDeleteProgram(std::exchange(program, 0));
}

void pushTarget(const RenderTarget& target) {
    flush();
    destinations.push_back({target, {}});
    applyDestination();
}

void popTarget() {
    flush();
    destinations.pop_back();
    applyDestination();
}

void clear(Color color) {
    flush();
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    // The scissor holds for this too, so under a clip only its box is cleared.
    glClear(GL_COLOR_BUFFER_BIT);
}

void pushClip(const Rect& box) {
    flush();
    std::vector<Rect>& clips = destinations.back().clips;
    // Nested clips can only shrink. If the boxes do not meet, the overlap is empty and stays on
    // the stack, so nothing is shown instead of everything.
    clips.push_back(clips.empty() ? box : clips.back().overlap(box));
    applyDestination();
}

void popClip() {
    flush();
    destinations.back().clips.pop_back();
    applyDestination();
}

void draw(Texture& texture, const Quad& quad, BlendFunc blend) {
    if (texture.id() == 0 || destinations.empty()) return;
    const RenderTarget& target = destinations.back().target;
    if (liesOutside(quad, target.units)) return;
    if (blend == BlendFunc{}) {
        if (quad.color == kTransparent) return;
        // Replacing spares the blending, and lets a quad that covers the target discard what is
        // queued beneath it.
        if (texture.isOpaque() && quad.color.a == 255) blend = kReplace;
    }
    // The queue holds quads for this target and clip alone, since changing either flushes. All of
    // them would be hidden, so they need no drawing.
    if (blend == kReplace && covers(quad, target.units)) emptyQueue();
    enqueue(texture, blend, samplingFor(texture, quad, target), quad, target.units);
}

// Runs at once, after the quads queued before it, so that what it draws lies over them.
void addCommand(const std::function<void()>& command) {
    flush();
    command();
}

void flush() {
    if (vertices.empty()) return;
    const Vertex& first = vertices.front();
    // The pointers lead straight into vertices, which must stay unchanged until the last batch is
    // drawn.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    // GL_TRUE scales the bytes from 0 to 255 into 0 to 1.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glVertexAttribPointer(kGloss, 1, GL_FLOAT, GL_FALSE, sizeof first, &first.gloss);

    int start = 0;
    for (const Batch& batch : batches) {
        batch.texture->bind(batch.sampling);
        setEnabled(GL_BLEND, batch.blend != kReplace);
        glBlendFunc(toGl(batch.blend.source), toGl(batch.blend.destination));
        glDrawArrays(GL_TRIANGLES, start, batch.vertexCount);
        // Counted in vertices: batches of 6 and 12 start at 0 and 6.
        start += batch.vertexCount;
        ++drawCalls;
    }
    emptyQueue();
}

Color readPixel(int x, int y) {
    flush();
    Color pixel = kTransparent;
    if (!destinations.empty()) {
        x += destinations.back().target.left;
        y += destinations.back().target.bottom;
    }
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

// Needs a target on the stack, whose size the bitmap takes.
Bitmap readPixels() {
    flush();
    const RenderTarget& target = destinations.back().target;
    Bitmap bitmap(target.width, target.height);
    glReadPixels(target.left, target.bottom, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // OpenGL gives the bottom row first and a Bitmap begins with the top, so rows change places
    // from both ends inwards; a middle row stays put.
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&bitmap.at(0, top), &bitmap.at(0, top) + bitmap.width, &bitmap.at(0, bottom));
    }
    return bitmap;
}

int takeDrawCallCount() {
    // Sets the count back to 0, so each call tells the draw calls since the one before.
    return std::exchange(drawCalls, 0);
}

}  // namespace renderer
}  // namespace engine
