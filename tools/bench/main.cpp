// bench: measures the game beside a bare window, and prints two Markdown tables.
#include <cstdio>

#include "bench/Measurements.h"
#include "bench/SceneChoice.h"
#include "engine/base/Format.h"

namespace {

using namespace bench;
using engine::format;

constexpr int kBadArguments = 2;

constexpr const char* kHelp = R"(Usage: bench [PATTERN]

Launches the game and a bare window in turn, plays each scene three times, with the lion where
there is a choice, and then opens every scene for every animal.
All is drawn off screen at 1024x768,
and sound is mixed for no speaker. It takes a few minutes; run it on a quiet machine.

  PATTERN   only the scenes whose names match this regular expression, of at most 1000 characters
)";

void printScenes(const Measurements& results) {
    std::puts(
        "| scene | open, ms | own work, ms: median / 99% | drawing, ms: median / 99% "
        "| frame, ms: 99% / worst | draw calls, most |\n|---|--:|--:|--:|--:|--:|");
    for (const auto& [name, opening, frames] : results.scenes) {
        // A string_view need not end in a null character, so %s gets a std::string copy.
        std::printf("| %s | %.0f | %.2f / %.2f | %.1f / %.1f | %.1f / %.1f | %.0f |\n", std::string(name).c_str(),
                    opening, frames.work.median(), frames.work.percentile(99), frames.drawing.median(),
                    frames.drawing.percentile(99), frames.whole.percentile(99), frames.whole.largest(),
                    frames.drawCalls.largest());
    }
}

// Writes one row of the second table. The verdict uses the figure before rounding, and a figure
// equal to the limit is met: 1.504 against 1.5 prints as 1.50 and is missed.
void printTarget(const char* what, const std::string& measured, double figure, double limit, const char* unit) {
    std::printf("| %s | %s | %.2f %s | %g %s | %s |\n", what, measured.c_str(), figure, unit, limit, unit,
                figure <= limit ? "met" : "**missed**");
}

// Sets the game against the bare window, so that the machine's own cost weighs less: launch as a
// ratio, where 600 ms beside 400 ms is 1.50, and memory as a difference, where 180 MB beside 140
// MB is 40 more.
void printLaunchAndMemory(const Measurements& results) {
    const double launch = results.game.firstFrame.median(), bareLaunch = results.bare.firstFrame.median();
    printTarget("launch to the title's first frame", format("%.0f ms; bare window %.0f ms", launch, bareLaunch),
                launch / bareLaunch, 1.5, "×");

    const auto printMemory = [bare = results.bare.memory.median()](const char* what, double memory, double limit) {
        printTarget(what, format("%.0f MB; bare window %.0f MB", memory, bare), memory - bare, limit, "MB more");
    };
    printMemory("memory on the title", results.game.memory.median(), 50);
    printMemory("peak memory", results.peakMemory, 120);

    // Needs at least one tour. Growth is counted from the end of the first, so what that tour
    // loaded and kept is not held against the game: 150 MB and then 153 MB is 3 more.
    const double first = results.memoryAfterTour.front(), last = results.memoryAfterTour.back();
    printTarget("memory after three tours", format("%.0f MB; after one %.0f MB", last, first), last - first, 5,
                "MB more");
}

// Needs at least one scene, since max_element of an empty list gives nothing to read; printTargets
// checks this.
void printWorstScenes(const Measurements& results) {
    // figureOf both ranks the scenes and gives the winner's figure, so name and number belong
    // together. Each call searches anew, and the three rows may name three different scenes.
    const auto worst = [&](auto figureOf) {
        const SceneFigures& scene = *std::ranges::max_element(results.scenes, {}, figureOf);
        return std::pair(std::string(scene.name), figureOf(scene));
    };
    const auto [slowest, frame] = worst([](const SceneFigures& scene) { return scene.frames.whole.percentile(99); });
    printTarget("99th-percentile frame",
                format("%.1f ms in %s; four bare layers %.1f ms", frame, slowest.c_str(), results.fourLayers),
                frame / results.fourLayers, 2.5, "×");

    const auto [busiest, work] = worst([](const SceneFigures& scene) { return scene.frames.work.percentile(99); });
    printTarget("own work in a frame, 99th percentile", busiest, work, 1, "ms");

    const auto [largest, opening] = worst([](const SceneFigures& scene) { return scene.opening; });
    printTarget("opening a scene", largest, opening, 50, "ms");
}

void printTargets(const Measurements& results) {
    std::puts("\n| | measured | figure | at most | |\n|---|---|--:|--:|---|");
    printLaunchAndMemory(results);
    if (!results.scenes.empty()) printWorstScenes(results);
    printTarget("in the background", "of one processor", results.backgroundPercent, 0.1, "%");
    std::printf("\nOpening every scene for every animal, three times over, then took the peak to %.0f MB.\n",
                results.peakOfOpenings);
}

}  // namespace

int main(int count, char** words) try {
    const std::string pattern = count > 1 ? words[1] : "";
    // A first word with a leading dash is taken as an option, never as a pattern. The help is
    // printed for any of these, but the exit status is 0 just for --help.
    if (count > 2 || pattern.starts_with('-')) {
        std::fputs(kHelp, stdout);
        return pattern == "--help" ? 0 : kBadArguments;
    }
    const Measurements results = measure(scenesMatching(pattern));
    printScenes(results);
    printTargets(results);
    return 0;
} catch (const std::invalid_argument& error) {
    // A pattern that scenesMatching rejects ends here, with the status for bad arguments. This
    // handler has to precede the one for std::exception, which would catch the same error and
    // return 1.
    std::fprintf(stderr, "bench: %s\n", error.what());
    return kBadArguments;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
