// All that one run finds out. Times are in milliseconds and memory is resident megabytes.
#pragma once

#include <string_view>
#include <vector>

#include "bench/Player.h"

namespace bench {

// Of a program started afresh, several times.
struct Launch {
    Samples firstFrame;
    Samples memory;  // once it has settled
};

struct SceneFigures {
    std::string_view name;
    double opening = 0;  // with its slowest animal
    FrameSamples frames;
};

struct Measurements {
    Launch bare;
    Launch game;
    double fourLayers = 0;  // the bare window's median frame
    std::vector<SceneFigures> scenes;
    std::vector<double> memoryAfterTour;
    double peakMemory = 0;         // of the tours
    double peakOfOpenings = 0;     // when every scene has then been opened for every animal, three times
    double backgroundPercent = 0;  // of one processor
};

// Tours the catalog's scenes of these names.
Measurements measure(const std::vector<std::string_view>& sceneNames);

}  // namespace bench
