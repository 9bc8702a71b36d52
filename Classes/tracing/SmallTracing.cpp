#include "tracing/SmallTracing.h"

#include "tracing/AnimalRoster.h"
#include "tracing/SmallLetters.h"

MaskNode* mask2 = nullptr;

namespace {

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
};

}  // namespace

bool SmallTracing::init() {
    if (!Layer::init() || !AnimalRoster::holds(AnimalNo)) return false;
    tracer_.emplace(*this, kSmallCase);
    return true;
}
