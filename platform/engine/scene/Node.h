// A thing in the scene graph: a place in its parent, children drawn in z order, and the actions, timers and
// listeners that belong to it. A node owns its children; a plain pointer to one is good until it is removed.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/input/Input.h"

namespace engine {

class Node : public Counted {
public:
    static constexpr int kNoTag = -1;

    ~Node() override;

    // The place in the parent. The anchor, a fraction of the content size, is the point that lies on the position
    // and that the node scales and turns about. Angles are degrees, clockwise.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    float rotation() const { return rotation_; }
    void setRotation(float angle) { rotation_ = angle; }
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 angles) { skew_ = angles; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    // The look. Hiding a node hides its children; its colour and opacity are its own.
    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible) { isVisible_ = visible; }
    bool isShownWithItsParents() const;
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b}; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Spaces. A point taken into a node at scale 0 comes out far from everything.
    Transform toParent() const;
    Transform toWorld() const;
    Vec2 toNodeSpace(Vec2 worldPoint) const;
    Vec2 toWorldSpace(Vec2 nodePoint) const { return toWorld()(nodePoint); }
    // In the node's own space, and in the parent's; whether the node is hidden makes no difference.
    virtual Rect contentBox() const { return {0, 0, contentSize_.width, contentSize_.height}; }
    Rect boundingBox() const;

    // The tree. Children of negative z draw behind the node; those of equal z in the order in which they got it.
    template <std::derived_from<Node> T>
    T* addChild(const Ref<T>& child, int z = 0) {
        adopt(child, z);
        return child.get();
    }
    // Drops the actions and timers of the node and of all under it, without their stop calls.
    void removeFromParent();
    Node* parent() const { return parent_; }
    std::span<const Ref<Node>> children() const { return children_; }
    Node* childByTag(int tag) const;
    int zOrder() const { return z_; }
    void setZOrder(int z);
    void forEachInDrawingOrder(const std::function<void(Node&)>& visit);

    // Time passes only for nodes in the running scene.
    bool isRunning() const { return isRunning_; }
    void runAction(const Ref<Action>& action);
    void stopAllActions();
    int runningActionCount() const;
    bool hasRunningActions() const { return runningActionCount() > 0; }
    // Timers are not actions: they do not make a node busy. One with a key replaces a waiting one of the same key.
    void scheduleOnce(float seconds, std::function<void()> function, std::string key = {});
    void unschedule(std::string_view key);
    // Has `update` called on every frame.
    void scheduleUpdate() { wantsUpdates_ = true; }

    const TouchListener& touchListener() const { return touchListener_; }
    void setTouchListener(TouchListener listener) { touchListener_ = std::move(listener); }
    const KeyListener& keyListener() const { return keyListener_; }
    void setKeyListener(KeyListener listener) { keyListener_ = std::move(listener); }

    // Draws the node and all under it. Without a transform it is drawn as if it had no parent.
    void visit(const Transform& parentToTarget = {});

protected:
    virtual void draw(const Transform& /*toTarget*/) {}
    virtual void drawWithChildren(const Transform& toTarget);
    virtual void update(float /*seconds*/) {}

    // Colour and opacity as the renderer takes them.
    Color tint() const;
    // As layers do: the anchor is only the pivot, and the position is that of the bottom left corner.
    void placeByCorner() { isPlacedByCorner_ = true; }

private:
    friend class Scheduler;
    friend class Director;

    struct Timer {
        std::string key;
        Ref<Action> action;
    };

    void adopt(const Ref<Node>& child, int z);
    void insertInOrder(const Ref<Node>& child);
    void enter();
    void leave();

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool isVisible_ = true;
    bool isPlacedByCorner_ = false;
    bool isRunning_ = false;
    bool wantsUpdates_ = false;
    int tag_ = kNoTag;
    int z_ = 0;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Action>> actions_;
    std::vector<Timer> timers_;
    TouchListener touchListener_;
    KeyListener keyListener_;
};

}  // namespace engine
