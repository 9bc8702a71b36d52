/*
 * Sets up the capital-letter screen by handing LetterTracer a constant table of strokes, art and
 * settings. If the layer fails or AnimalNo is outside 1 to 26, init returns false and tracer_
 * stays empty.
 */
#include "tracing/AlphabatTracing.h"

#include "tracing/AnimalRoster.h"
#include "tracing/CapitalLetters.h"

using namespace engine;

MaskNode* mask = nullptr;

namespace {

constexpr LetterCase::DebugLines kDebugLines{
    .firstFood = [](int) {},
    .moved = [](int confirmed, int nearest) { log::debug("Curnt %d  Move%d", confirmed, nearest); },
    .strokeKept = [](int doneDots) { log::debug("Call AutoDraw %d", doneDots); },
    .touchEnded = [](int count, Vec2 dot) { log::debug("Baloons[%d]=Vec2(%0.2f,%0.2f);", count, dot.x, dot.y); },
};

// The table holds the address of mask, not its value, so it can be constexpr although mask itself
// may change.
constexpr LetterCase kCapitalCase{
    .letters = kCapitalLetters,
    .artPattern = "Alphabat_Latter_%d.png",
    .artOffset = {0, 90},
    .publishedMask = &mask,
    .endSlack = 2,
    .longestFirstPause = 4,
    .cheer = LetterCase::Cheer::kPoppingDots,
    .speaksOnOpening = true,
    .nextArrowSilences = false,
    .createNextScene = AlphabatTracing::createScene,
    .debug = kDebugLines,
};

}  // namespace

bool AlphabatTracing::init() {
    if (!Layer::init() || !AnimalRoster::holds(AnimalNo)) return false;
    tracer_.emplace(*this, kCapitalCase);
    return true;
}
