/*
 * Draws each stored segment as three quads cut from one small picture of a soft white disc. The
 * constructor builds that picture once, and `draw` stretches and tints it for every segment.
 * Segments are drawn in the order in which they were added, so a later one covers an earlier one.
 */
#include "engine/scene/DrawNode.h"

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

constexpr int kDiscSide = 32;
constexpr float kDiscRadius = 14.5f;  // leaves room for the soft edge

Bitmap softDisc() {
    Bitmap disc(kDiscSide, kDiscSide);
    constexpr float kMiddle = (kDiscSide - 1) / 2.0f;
    constexpr float kEdgeWidth = 1.5f;
    for (int y = 0; y < kDiscSide; ++y) {
        for (int x = 0; x < kDiscSide; ++x) {
            const float inside = kDiscRadius - std::hypot(x - kMiddle, y - kMiddle);
            // The edge fades over 1.5 pixels about the radius: 0.75 inside it gives full cover, on
            // it half (127), 0.75 outside it none. Four equal channels make premultiplied white,
            // which a tint can turn into any colour.
            const auto cover = static_cast<std::uint8_t>(255 * std::clamp(inside / kEdgeWidth + 0.5f, 0.0f, 1.0f));
            disc.at(x, y) = {cover, cover, cover, cover};
        }
    }
    return disc;
}

}  // namespace

DrawNode::DrawNode() : disc_(make<Texture>(softDisc())) {}

// A segment is the two halves of the disc with its middle column stretched between them.
void DrawNode::draw(const Transform& toTarget) {
    for (const Segment& segment : segments_) {
        const float length = distance(segment.from, segment.to);
        // Equal ends give no direction and would divide by zero. With any unit vector the two
        // halves of the disc then make a dot.
        const Vec2 way = length > 0 ? (segment.to - segment.from) / length : Vec2{1, 0};
        const Transform along = toTarget * Transform{way.x, way.y, -way.y, way.x, segment.from.x, segment.from.y};
        // Half the side of the disc's quad, larger than the radius by the picture's margin: radius
        // 14.5 gives 16.
        const float reach = segment.radius * kDiscSide / 2 / kDiscRadius;
        const auto drawSlice = [&](float x, float width, float u, float uWidth) {
            const Rect box{x, -reach, width, 2 * reach};
            renderer::draw(*disc_, Quad::of(along, box, {u, 0, uWidth, 1}, premultiplied(segment.color)));
        };
        drawSlice(-reach, reach, 0, 0.5f);
        drawSlice(0, length, 0.5f, 0);
        drawSlice(length, reach, 0.5f, 0.5f);
    }
}

}  // namespace engine
