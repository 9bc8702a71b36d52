// Lines with round ends, kept until they are cleared.
#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    // The ends are in the node's own space. The radius is half the line's thickness, and the round
    // ends reach that far beyond `from` and `to`.
    struct Segment {
        Vec2 from;
        Vec2 to;
        float radius = 0;
        Color color;
    };

    static Ref<DrawNode> create() { return make<DrawNode>(); }
    DrawNode();

    void drawSegment(Vec2 from, Vec2 to, float radius, Color color) { segments_.push_back({from, to, radius, color}); }
    void clear() { segments_.clear(); }
    // The view is good only until the next `drawSegment` or `clear`.
    std::span<const Segment> segments() const { return segments_; }

private:
    void draw(const Transform& toTarget) override;

    Ref<Texture> disc_;
    std::vector<Segment> segments_;
};

}  // namespace engine
