/*
 * Gives a new layer the size the window has at that moment.
 */
#include "engine/scene/Scene.h"

#include "engine/app/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(director().winSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner();
}

}  // namespace engine
