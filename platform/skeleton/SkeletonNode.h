// An animated skeleton in the scene graph, with its origin at the node's position.
// Files that are missing or malformed are reported, and give a node that draws nothing and has no animations.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "skeleton/Skeleton.h"
#include "skeleton/Tracks.h"

namespace skeleton {

class SkeletonNode : public engine::Node {
public:
    // From "<stem>.json" and "<stem>.atlas".
    static engine::Ref<SkeletonNode> create(std::string_view stem) { return engine::make<SkeletonNode>(stem); }
    explicit SkeletonNode(std::string_view stem);

    // Plays after all that the track already holds. An animation that the skeleton lacks is reported and left out.
    void addAnimation(int track, std::string_view name, bool loop = false);
    void clearTracks() { tracks_.clear(); }
    void setToSetupPose() { skeleton_.setToSetupPose(); }

    // Null when there is none of that name.
    Slot* findSlot(std::string_view name) { return skeleton_.findSlot(name); }
    const SkeletonData& data() const { return skeleton_.data(); }
    const Tracks& tracks() const { return tracks_; }
    const std::string& file() const { return file_; }

    // Around what is drawn in the present pose.
    engine::Rect contentBox() const override { return skeleton_.bounds(); }

protected:
    void update(float seconds) override;
    void draw(const engine::Transform& toTarget) override;

private:
    struct Files;

    std::string file_;
    std::shared_ptr<const Files> files_;
    Skeleton skeleton_;
    Tracks tracks_;
};

}  // namespace skeleton
