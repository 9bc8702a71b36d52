/*
 * Binds the shared letter tracing to the small letters: a constant table of settings goes to the
 * tracer that init() creates inside the layer.
 */
#include "tracing/SmallTracing.h"

#include "tracing/AnimalRoster.h"
#include "tracing/SmallLetters.h"

using namespace engine;

MaskNode* mask2 = nullptr;

namespace {

constexpr LetterCase::DebugLines kDebugLines{
    .firstFood = [](int index) { log::debug("Move_Arrow %d", index); },
    .moved = [](int, int nearest) { log::debug("Move %d", nearest); },
    .strokeKept = [](int) { log::debug("Call AutoDraw2"); },
    .touchEnded = [](int, Vec2 dot) { log::debug("Vec2(%0.2f,%0.2f)", dot.x, dot.y); },
};

// TracingDots and TracingSheet keep a LetterCase by reference, so it must outlive them; static
// storage gives it that lifetime.
constexpr LetterCase kSmallCase{
    .letters = kSmallLetters,
    .artPattern = "Alphabat_SLatter_%d.png",
    .artOffset = {0, 0},
    .publishedMask = &mask2,
    .endSlack = 6,
    .longestFirstPause = 2,
    .cheer = LetterCase::Cheer::kStarPuff,
    .speaksOnOpening = false,
    .nextArrowSilences = true,
    .createNextScene = SmallTracing::createScene,
    .debug = kDebugLines,
};

}  // namespace

bool SmallTracing::init() {
    // On failure this returns before the tracer is built, and tracer_ stays empty.
    if (!Layer::init() || !AnimalRoster::holds(AnimalNo)) return false;
    tracer_.emplace(*this, kSmallCase);
    return true;
}
