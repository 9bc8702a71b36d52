/*
 * Filters a layer's touches down to one finger's gesture before its handlers see them. The
 * listener's four callbacks share one OneFingerGesture, whose holders_ list decides who is heard.
 * A finger joins the list when the began handler accepts it, and letGo takes it out after its last
 * handler has run, passing the gesture back where another finger is waiting.
 */
#include "frame/OneFingerGesture.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace engine;

namespace {

class OneFingerGesture {
public:
    OneFingerGesture(Node& layer, FingerRule rule, OneFingerHandlers handlers)
        : layer_(layer), rule_(rule), handlers_(std::move(handlers)) {}

    bool began(Touch& touch) {
        if (rule_ == FingerRule::FirstKeeps) {
            if (isHeld() && !holders_.empty()) return false;
            holders_.clear();  // one whose gesture the game has ended
        }
        // A finger that the handler declines is still claimed, and it stays heard as long as no
        // finger holds the gesture.
        if (handlers_.began(inLayer(touch.location))) holders_.emplace_back(&touch);
        return true;
    }

    void moved(const Touch& touch) {
        if (handlers_.moved && isHeard(touch))
            handlers_.moved(inLayer(touch.location), inLayer(touch.previousLocation));
    }

    void ended(const Touch& touch) {
        if (handlers_.ended && isHeard(touch)) handlers_.ended(inLayer(touch.location));
        // Comes after the handler, because isHeard needs the finger still in the list.
        letGo(touch);
    }

    void cancelled(const Touch& touch) {
        if (handlers_.cancelled && isHeard(touch)) handlers_.cancelled();
        letGo(touch);
    }

private:
    bool isHeld() const { return handlers_.isHeld ? handlers_.isHeld() : !holders_.empty(); }
    bool isHolder(const Touch& touch) const { return !holders_.empty() && holders_.back()->id == touch.id; }
    bool isHeard(const Touch& touch) const { return !isHeld() || isHolder(touch); }

    // The fingers that held the gesture before are still down, and the latest of them takes it back where it is.
    void letGo(const Touch& touch) {
        // Must be read before the erase. With fingers A and B down in that order, B lifting hands
        // the gesture to A through began; A lifting first changes nothing for B. A finger whose
        // began now fails is dropped, and the one before it is tried.
        const bool wasHolder = isHolder(touch);
        std::erase_if(holders_, [&touch](const Ref<Touch>& holder) { return holder->id == touch.id; });
        if (!wasHolder) return;
        while (!holders_.empty() && !handlers_.began(inLayer(holders_.back()->location))) holders_.pop_back();
    }

    Vec2 inLayer(Vec2 location) const { return layer_.toNodeSpace(location); }

    Node& layer_;
    FingerRule rule_;
    OneFingerHandlers handlers_;
    std::vector<Ref<Touch>> holders_;  // down, the holder last; under FirstKeeps there is one at most
};

}  // namespace

void listenToOneFinger(Node& layer, FingerRule rule, OneFingerHandlers handlers) {
    // Each callback holds a share, so the gesture lives as long as the listener does.
    const auto gesture = std::make_shared<OneFingerGesture>(layer, rule, std::move(handlers));
    layer.setTouchListener({
        .began = [gesture](Touch& touch) { return gesture->began(touch); },
        .moved = [gesture](Touch& touch) { gesture->moved(touch); },
        .ended = [gesture](Touch& touch) { gesture->ended(touch); },
        .cancelled = [gesture](Touch& touch) { gesture->cancelled(touch); },
    });
}
