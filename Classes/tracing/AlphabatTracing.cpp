#include "tracing/AlphabatTracing.h"

#include "tracing/AnimalRoster.h"
#include "tracing/CapitalLetters.h"

MaskNode* mask = nullptr;

namespace {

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
};

}  // namespace

bool AlphabatTracing::init() {
    if (!Layer::init() || !AnimalRoster::holds(AnimalNo)) return false;
    tracer_.emplace(*this, kCapitalCase);
    return true;
}
