// The engine's services, open for as long as this object lives, and what going to the background means.
// Every host holds one, and its window must outlive it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>

#include "engine/app/Window.h"
#include "engine/base/Geometry.h"

namespace engine {

class Runtime {
public:
    struct Setup {
        std::filesystem::path assets;
        std::filesystem::path data;  // the writable folder
        std::uint32_t seed = 0;
        // The width over the height of the part of the window that the game is shown in: the largest of that shape,
        // centred, with bands around it. 0 shows it over the whole window.
        float shape = 0;
    };

    // Throws std::runtime_error when the renderer cannot start.
    Runtime(const Window& window, const Setup& setup);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    // Tells the director the window's present size.
    void followWindowSize();

    // A point given as shares of the window, across and down from its top left. On a band it lies outside the
    // design area.
    Vec2 designPoint(float across, float down) const;

    // Tells the application of each change, and saves the store on the way out.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return isInBackground_; }

private:
    struct Part {
        int left = 0;  // in pixels from the window's bottom left
        int bottom = 0;
        int width = 1;
        int height = 1;
    };

    // The largest part of a window of that many pixels that has the shape.
    static Part largestPart(int width, int height, float shape);

    const Window& window_;
    float shape_ = 0;
    std::pair<int, int> windowPixels_{1, 1};
    Part shown_;
    bool isInBackground_ = false;
};

}  // namespace engine
