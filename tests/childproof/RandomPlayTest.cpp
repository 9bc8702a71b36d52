// The random player in every scene. For a longer hunt, or another one:
//     RANDOM_PLAY_EVENTS=50000 RANDOM_PLAY_SEED=7 ctest --preset sanitize -R RandomPlay
#include <cstdlib>

#include "childproof/RandomPlayer.h"
#include "support/HostedTest.h"

namespace childproof {
namespace {

long setting(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::atol(text) : fallback;
}

// The fixture adds that no file or animation may be missing. Its window is small, to be quickly drawn.
class RandomPlay : public support::HostedTest<support::HeadlessGame>, public testing::WithParamInterface<CatalogScene> {
protected:
    RandomPlay() : HostedTest({.assets = ASSET_FOLDER, .seed = seed(), .width = 256, .height = 192}) {}

    static std::uint32_t seed() { return static_cast<std::uint32_t>(setting("RANDOM_PLAY_SEED", 1)); }
};

TEST_P(RandomPlay, BreaksNothingAndGetsToTheEnd) {
    RandomPlayer player(*this, seed());
    try {
        player.visit(GetParam(), /*mayLeaveEarly=*/false);
        while (player.events() < setting("RANDOM_PLAY_EVENTS", 2000)) player.visit(GetParam(), /*mayLeaveEarly=*/true);
    } catch (const std::runtime_error& fault) {
        const std::string picture = testing::TempDir() + sceneName() + ".png";
        saveShot(picture);
        FAIL() << fault.what() << "; see " << picture;
    }
    RecordProperty("events", std::to_string(player.events()));
}

INSTANTIATE_TEST_SUITE_P(EveryScene, RandomPlay, testing::ValuesIn(sceneCatalog().begin(), sceneCatalog().end()),
                         [](const auto& each) {
                             return std::string(each.param.className) + "_" + std::to_string(each.param.category);
                         });

}  // namespace
}  // namespace childproof
