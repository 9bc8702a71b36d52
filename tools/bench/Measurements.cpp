/*
 * Measures launches of two separate programs first, then runs the game inside this process for
 * everything else. Each tour plays every scene and adds to the same per-scene figures, and one
 * memory reading follows it. Repeated openings come next, and processor use in the background
 * comes last, since the game is not brought forward again. The order matters because the memory
 * figures are read from this very process between the stages.
 */
#include "bench/Measurements.h"

#include <unistd.h>

#include <ctime>
#include <stdexcept>
#include <thread>

#include "bench/Plays.h"
#include "bench/Process.h"
#include "engine/app/Director.h"
#include "frame/SceneCatalog.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr int kLaunches = 9;
constexpr int kOpenings = 3;
constexpr int kTours = 3;
constexpr auto kSettlingTime = 500ms;
// Its count is used as a number of seconds below; written in milliseconds, it would make the
// percentage a thousand times too small.
constexpr auto kBackgroundTime = 3s;

void launch(const char* program, Launch& figures) {
    // Started before the process, so that the time includes starting the program.
    const Stopwatch stopwatch;
    Process process(program, "--verbose");
    process.await("first frame");
    figures.firstFrame.add(stopwatch.milliseconds());
    std::this_thread::sleep_for(kSettlingTime);
    figures.memory.add(residentMegabytes(process.id()));
}

// The two take turns, so that a busy machine slows both alike.
void measureLaunches(Measurements& results) {
    const support::TemporaryFolder data;
    setenv("XDG_DATA_HOME", data.path().c_str(), /*replace=*/1);
    for (int turn = 0; turn < kLaunches; ++turn) {
        launch(BARE_PROGRAM, results.bare);
        launch(GAME_PROGRAM, results.game);
    }
    results.fourLayers = std::stod(Process(BARE_PROGRAM, "--layers").await("layers"));
}

// Takes the median for each animal, then the largest of those: medians of 40, 55 and 48 give 55.
// One slow turn in three is thus ignored, but one slow animal is not.
double slowestOpening(support::HeadlessGame& game, std::string_view scene) {
    double slowest = 0;
    for (int animal = 1; animal <= playOf(scene).animalCount; ++animal) {
        Samples times;
        for (int turn = 0; turn < kOpenings; ++turn) times.add(timeOpening(game, scene, animal));
        slowest = std::max(slowest, times.median());
    }
    return slowest;
}

void tour(support::HeadlessGame& game, Measurements& results) {
    for (SceneFigures& scene : results.scenes) {
        // The time returned is dropped: this only brings the scene up for its play.
        timeOpening(game, scene.name, playOf(scene.name).lion);
        Player player(game, scene.frames);
        playOf(scene.name).run(player);
        // A play that ended elsewhere would have put another scene's frames into these figures, so
        // the whole run stops.
        if (engine::director().runningScene()->name() != scene.name) {
            throw std::runtime_error("the play has left " + std::string(scene.name));
        }
    }
    // Every tour ends on the same screen, so that the readings can be compared and growth from
    // tour to tour shows.
    timeOpening(game, "MainScreen", 1);
    results.memoryAfterTour.push_back(residentMegabytes(getpid()));
}

double processorPercentInBackground(support::HeadlessGame& game) {
    game.background();
    std::this_thread::sleep_for(kSettlingTime);
    // This clock counts the processor time of the whole process, so sleeping adds nothing: 0.03
    // seconds of work during the 3 gives 1 percent.
    const std::clock_t start = std::clock();
    std::this_thread::sleep_for(kBackgroundTime);
    return 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kBackgroundTime.count();
}

}  // namespace

Measurements measure(const std::vector<std::string_view>& sceneNames) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/1);
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    Measurements results;
    measureLaunches(results);

    support::HeadlessGame game({.assets = ASSET_FOLDER, .decodesSound = true});
    for (const std::string_view name : sceneNames) results.scenes.push_back({.name = name});
    for (int turn = 0; turn < kTours; ++turn) tour(game, results);
    // Read before the repeated openings, so that their memory cannot count in it.
    results.peakMemory = peakMegabytes(getpid());
    for (SceneFigures& scene : results.scenes) scene.opening = slowestOpening(game, scene.name);
    results.peakOfOpenings = peakMegabytes(getpid());
    results.backgroundPercent = processorPercentInBackground(game);
    return results;
}

}  // namespace bench
