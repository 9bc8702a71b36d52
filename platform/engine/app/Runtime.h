// The engine's services, open for as long as this object lives, and what going to the background means.
// Every host holds one, and its window must outlive it.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/app/Window.h"

namespace engine {

class Runtime {
public:
    struct Setup {
        std::filesystem::path assets;
        std::filesystem::path data;  // the writable folder
        std::uint32_t seed = 0;
    };

    // Throws std::runtime_error when the renderer cannot start.
    Runtime(const Window& window, const Setup& setup);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    // Tells the director the window's present size.
    void followWindowSize();

    // Tells the application of each change, and saves the store on the way out.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return isInBackground_; }

private:
    const Window& window_;
    bool isInBackground_ = false;
};

}  // namespace engine
