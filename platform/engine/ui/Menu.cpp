/*
 * Accepts a touch only if it comes down on an item while no other is tracked, then activates
 * whichever item lies under the finger when it lifts, which need not be the first one.
 */
#include "engine/ui/Menu.h"

namespace engine {

Menu::Menu() {
    setPosition(contentSize().center());
    setTouchListener({
        .began = [this](Touch& touch) { return itemAt(touch.location) && !std::exchange(isTracking_, true); },
        .ended =
            [this](Touch& touch) {
                isTracking_ = false;
                // The Ref keeps the item alive should its callback remove it from the menu.
                if (const Ref<MenuItem> item = itemAt(touch.location)) item->activate();
            },
        .cancelled = [this](Touch&) { isTracking_ = false; },
    });
}

MenuItem* Menu::itemAt(Vec2 location) const {
    for (const Ref<Node>& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isEnabled() && item->isShownWithItsParents() &&
            item->contentBox().contains(item->toNodeSpace(location))) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace engine
