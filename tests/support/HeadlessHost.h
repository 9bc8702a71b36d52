// A host without a window or a speaker, on a fixed clock of 60 frames a second. It draws, with real OpenGL ES,
// only when asked for a shot. Only one may exist at a time.
#pragma once

#include <optional>

#include "engine/app/Runtime.h"
#include "engine/graphics/Bitmap.h"
#include "support/Recorder.h"
#include "support/TemporaryFolder.h"

namespace support {

inline constexpr int kFramesPerSecond = 60;
inline constexpr int kFingerCount = 10;

struct HostOptions {
    std::filesystem::path assets;
    std::filesystem::path data;  // the writable folder; if empty, a fresh temporary one
    std::uint32_t seed = 1;
    int width = 1024;  // of the window, in pixels
    int height = 768;
    bool printsLog = false;     // to standard error, besides recording it
    bool decodesSound = false;  // opens the sound device, as the desktop does
};

class HeadlessHost {
public:
    explicit HeadlessHost(HostOptions options);

    void frame();
    void wait(float seconds);
    double now() const { return static_cast<double>(frames_) / kFramesPerSecond; }

    // Each is followed by one frame. Points are in design units, from the bottom left.
    void down(int finger, engine::Vec2 point);
    void move(int finger, engine::Vec2 point);
    void up(int finger, engine::Vec2 point);
    void cancel(int finger);
    void back();
    void tap(engine::Vec2 point);  // down, then up

    // In the background all fingers are lost, and none is heard.
    void background();
    void foreground();

    engine::Bitmap shot();
    void saveShot(const std::filesystem::path& file);  // as PNG; throws if it cannot

    Recorder& recorder() { return recorder_; }
    const std::filesystem::path& dataFolder() const { return options_.data; }
    HostOptions& options() { return options_; }  // a change counts from the next restart

protected:
    // Closes the engine, as the end of a run does, and opens it again with the present options.
    void restart();

private:
    void hear(const std::function<void()>& input);

    HostOptions options_;
    TemporaryFolder temporary_;
    Recorder recorder_;
    std::optional<engine::Window> window_;
    std::optional<engine::Runtime> runtime_;
    long frames_ = 0;
};

}  // namespace support
