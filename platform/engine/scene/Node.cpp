/*
 * Keeps the tree, maps between the spaces of its nodes, and starts and drops their actions and
 * timers. `children_` stays sorted by z, which lets drawing and visiting split it into those
 * behind the node and those in front. `isRunning_` spreads down from a running parent when a child
 * is adopted, and `leave` takes it away again. Ended actions and timers stay in their lists until
 * `Scheduler::advance` sweeps them out.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Flow.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

Node::~Node() {
    // A child that someone else still holds outlives this node and must not point back to it.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

bool Node::isShownWithItsParents() const {
    return isVisible_ && (!parent_ || parent_->isShownWithItsParents());
}

Color Node::tint() const {
    return premultiplied({color_.r, color_.g, color_.b, opacity_});
}

// Applies skew first, then scale, then rotation, and last moves the result so that the anchor
// lands where it belongs.
Transform Node::toParent() const {
    Transform map{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        const float sine = std::sin(radians(rotation_)), cosine = std::cos(radians(rotation_));
        map = Transform{cosine, -sine, sine, cosine} * map;
    }
    if (skew_ != Vec2{}) map = map * Transform{1, std::tan(radians(skew_.y)), std::tan(radians(skew_.x)), 1};

    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // With position (100, 50), size 40 by 20, anchor at the middle and scale 2, the pivot (20, 10)
    // maps to (40, 20), so the origin is (60, 30). Placed by corner it is (80, 40): the corner
    // lies on the position only at scale 1 without turn or skew.
    const Vec2 origin = position_ + ((isPlacedByCorner_ ? pivot : Vec2{}) - map(pivot));
    map.tx = origin.x;
    map.ty = origin.y;
    return map;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Vec2 Node::toNodeSpace(Vec2 worldPoint) const {
    constexpr Vec2 kNowhere{-1e9f, -1e9f};
    const std::optional<Transform> fromWorld = toWorld().inverse();
    return fromWorld ? (*fromWorld)(worldPoint) : kNowhere;
}

Rect Node::boundingBox() const {
    // A node flattened to a line and then turned would still span a box.
    if (scale_.x == 0 || scale_.y == 0) return {position_.x, position_.y, 0, 0};
    return toParent()(contentBox());
}

void Node::adopt(const Ref<Node>& child, int z) {
    // Moving a node from another parent, or adding it again to the same one, therefore drops its
    // actions and timers.
    child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    insertInOrder(child);
    if (isRunning_) child->enter();
}

void Node::insertInOrder(const Ref<Node>& child) {
    // The upper bound puts the child after those of equal z.
    children_.insert(std::ranges::upper_bound(children_, child->z_, {}, &Node::z_), child);
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's reference may be the last one. This one keeps the node alive until `leave` is
    // done.
    const Ref<Node> self(this);
    std::erase(std::exchange(parent_, nullptr)->children_, self);
    leave();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    // An unchanged z keeps the node's place among its equals; a changed one puts it last among its
    // new equals. The node does not leave the tree, so its actions go on.
    if (std::exchange(z_, z) == z || !parent_) return;
    const Ref<Node> self(this);
    std::erase(parent_->children_, self);
    parent_->insertInOrder(self);
}

// `visit` must not add or remove children, since that would invalidate the iterators held here.
// Collect first and act afterwards, as the scheduler does.
void Node::forEachInDrawingOrder(const std::function<void(Node&)>& visit) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->forEachInDrawingOrder(visit);
    visit(*this);
    for (; child != children_.end(); ++child) (*child)->forEachInDrawingOrder(visit);
}

void Node::enter() {
    forEachInDrawingOrder([](Node& node) { node.isRunning_ = true; });
}

void Node::leave() {
    isRunning_ = false;
    // The list is emptied before anything is halted, so a change to `actions_` during a halt
    // cannot upset the loop.
    for (const Ref<Action>& action : std::exchange(actions_, {})) action->halt(Action::Halt::Drop);
    for (const Timer& timer : std::exchange(timers_, {})) timer.action->halt(Action::Halt::Drop);
    for (const Ref<Node>& child : children_) child->leave();
}

void Node::runAction(const Ref<Action>& action) {
    actions_.push_back(action);
    action->start(*this);
}

void Node::stopAllActions() {
    for (const Ref<Action>& action : std::exchange(actions_, {})) action->halt(Action::Halt::Stop);
}

int Node::runningActionCount() const {
    // Ended actions may still be in the list, so its size would count too many.
    return static_cast<int>(std::ranges::count_if(actions_, &Action::isRunning));
}

void Node::unschedule(std::string_view key) {
    for (const Timer& timer : timers_) {
        // The timer is halted but not erased, which keeps the loop valid.
        if (timer.key == key) timer.action->halt(Action::Halt::Drop);
    }
}

void Node::scheduleOnce(float seconds, std::function<void()> function, std::string key) {
    // Timers without a key never replace each other.
    if (!key.empty()) unschedule(key);
    timers_.push_back({std::move(key), sequence(delay(seconds), call(std::move(function)))});
    timers_.back().action->start(*this);
}

void Node::visit(const Transform& parentToTarget) {
    if (isVisible_ && scale_.x != 0 && scale_.y != 0) drawWithChildren(parentToTarget * toParent());
}

void Node::drawWithChildren(const Transform& toTarget) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(toTarget);
    draw(toTarget);
    for (; child != children_.end(); ++child) (*child)->visit(toTarget);
}

}  // namespace engine
