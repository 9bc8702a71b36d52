// The game's own window, on a display of the test's own, worked from outside as a person and other programs would.
#include <gmock/gmock.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <set>
#include <thread>

#include "engine/Engine.h"
#include "engine/storage/Store.h"
#include "host/Desktop.h"
#include "support/Command.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;
using support::quoted;
using support::runCommand;

struct Box {
    int left, top, width, height;  // in pixels of the window, from its top left
};

// A window dump: a header of big-endian 32-bit fields, the window's name, its colours, then its pixels.
engine::Bitmap pictureOf(const std::string& dump) {
    const auto field = [&](size_t number) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(dump.data() + 4 * number);
        return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
    };
    if (dump.size() < 100 || field(11) != 32) return {};
    const size_t start = field(0) + 12 * field(19);
    const int width = static_cast<int>(field(4)), height = static_cast<int>(field(5));
    const size_t rowBytes = field(12);
    if (dump.size() < start + rowBytes * height) return {};
    engine::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(dump.data() + start + y * rowBytes + 4 * x);
            const bool isLeastFirst = field(7) == 0;
            const std::uint32_t value = isLeastFirst
                                            ? std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                                                  std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24
                                            : std::uint32_t{bytes[3]} | std::uint32_t{bytes[2]} << 8 |
                                                  std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[0]} << 24;
            const auto channel = [&](std::uint32_t mask) {
                return static_cast<std::uint8_t>((value & mask) / (mask & -mask) * 255 / (mask / (mask & -mask)));
            };
            picture.at(x, y) = {channel(field(14)), channel(field(15)), channel(field(16)), 255};
        }
    }
    return picture;
}

// Asks again until the answer is empty or the time is up, and gives the last answer: a window on a busy machine
// takes a while to be drawn and to hear a click.
std::string untilNothingIsAmiss(const std::function<std::string()>& whatIsAmiss) {
    std::string amiss;
    for (auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;) {
        if ((amiss = whatIsAmiss()).empty()) break;
        std::this_thread::sleep_for(200ms);
    }
    return amiss;
}

bool isInside(const Box& box, int x, int y) {
    return x >= box.left && x < box.left + box.width && y >= box.top && y < box.top + box.height;
}

// The band around the picture is of one colour, and the picture reaches each of its own edges.
std::string flawsOf(const engine::Bitmap& seen, int width, int height, const Box& picture) {
    if (seen.width != width || seen.height != height) return "the window is not yet of its new size";
    std::set<std::tuple<int, int, int>> bandColours;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color pixel = seen.at(x, y);
            if (!isInside(picture, x, y)) bandColours.insert({pixel.r, pixel.g, pixel.b});
        }
    }
    if (bandColours.size() > 1) return std::to_string(bandColours.size()) + " colours beside the picture";
    const auto isBand = [&](int x, int y) {
        const engine::Color pixel = seen.at(x, y);
        return bandColours.contains({pixel.r, pixel.g, pixel.b});
    };
    const struct {
        const char* name;
        int x, y, dx, dy, count;
    } kEdges[] = {{"top", picture.left, picture.top, 1, 0, picture.width},
                  {"bottom", picture.left, picture.top + picture.height - 1, 1, 0, picture.width},
                  {"left", picture.left, picture.top, 0, 1, picture.height},
                  {"right", picture.left + picture.width - 1, picture.top, 0, 1, picture.height}};
    for (const auto& edge : kEdges) {
        int bandPixels = 0;
        for (int step = 0; step < edge.count; ++step)
            bandPixels += isBand(edge.x + step * edge.dx, edge.y + step * edge.dy);
        if (bandPixels > edge.count / 2) return std::string("the picture does not reach its ") + edge.name + " edge";
    }
    return "";
}

class WindowTest : public Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
            if (runCommand(std::string("command -v ") + tool + " >/dev/null").status != 0) {
                GTEST_SKIP() << tool << " is not installed";
            }
        }
        // The server stays as it is when its last client leaves, so that the next game finds it as the first did.
        display_.emplace("exec Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>" +
                         quoted(folder_.path() / "display") + " 2>/dev/null");
        const std::string started = untilNothingIsAmiss([this] {
            const std::string number = folder_.read("display");
            if (number.ends_with('\n')) displayName_ = ":" + number.substr(0, number.size() - 1);
            return displayName_.empty() ? "no display" : "";
        });
        if (!started.empty()) GTEST_SKIP() << "Xvfb cannot run here";
    }

    // Under the sanitizers, the display's libraries and the graphics driver are not asked to give back at the end
    // what they keep until then: the tests of the headless host watch the game's own memory.
    void startGame() {
        game_.emplace("cd " + quoted(folder_.path()) +
                      " && ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" +
                      " exec env -u WAYLAND_DISPLAY DISPLAY=" + displayName_ +
                      " XDG_DATA_HOME=" + quoted(folder_.path()) + " " + quoted(GAME_PROGRAM) + " 2>errors");
        findWindow(game_->pid());
    }

    // The window of this game: on a busy machine the display may not yet have taken down the last game's window.
    void findWindow(pid_t game) {
        window_ = x("search --sync --onlyvisible --pid " + std::to_string(game) + " --name 'Ant to Zebra'");
        ASSERT_THAT(window_, MatchesRegex("[0-9]+"));
    }

    std::string x(const std::string& command) const {
        std::string answer = runCommand("DISPLAY=" + displayName_ + " timeout 30 xdotool " + command).output;
        return answer.substr(0, answer.find('\n'));
    }

    void shapeWindow(int width, int height) const {
        x("windowmove --sync " + window_ + " 0 0 windowsize --sync " + window_ + " " + std::to_string(width) + " " +
          std::to_string(height));
    }

    void click(int across, int down) const {
        x("mousemove --sync " + std::to_string(across) + " " + std::to_string(down) + " click 1");
    }

    engine::Bitmap shot() const {
        return pictureOf(runCommand("DISPLAY=" + displayName_ + " xwd -silent -id " + window_).output);
    }

    std::string progress() const { return folder_.read("ant-to-zebra/progress.json"); }

    // Empty once the progress file holds the text.
    std::function<std::string()> progressHolds(const std::string& text) const {
        return [this, text] { return progress().find(text) == std::string::npos ? "progress: " + progress() : ""; };
    }

    support::TemporaryFolder folder_;
    std::optional<support::Child> display_;
    std::string displayName_;
    std::optional<support::Child> game_;
    std::string window_;
};

TEST_F(WindowTest, AWindowOfAnyShapeShowsTheWholePictureUndistortedBetweenPlainBands) {
    startGame();
    const struct {
        int width, height;
        Box picture;  // 4:3, as large as fits
    } kWindows[] = {{1600, 900, {200, 0, 1200, 900}}, {600, 900, {0, 225, 600, 450}}, {1024, 768, {0, 0, 1024, 768}}};
    for (const auto& window : kWindows) {
        SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
        shapeWindow(window.width, window.height);
        EXPECT_EQ(untilNothingIsAmiss([&] { return flawsOf(shot(), window.width, window.height, window.picture); }),
                  "");
    }
}

// In a tall window the play button stands just above the band below the picture: stretched over the whole window,
// it would reach into that band.
TEST_F(WindowTest, ATouchOnABandReachesNothing) {
    startGame();
    shapeWindow(600, 900);
    ASSERT_EQ(untilNothingIsAmiss(progressHolds("\"isMainScreen\": false")), "");
    std::this_thread::sleep_for(1s);  // for the play button to have grown
    click(300, 690);
    std::this_thread::sleep_for(2s);
    EXPECT_THAT(progress(), HasSubstr("\"isMainScreen\": false"));
    click(300, 534);
    EXPECT_EQ(untilNothingIsAmiss(progressHolds("\"isMainScreen\": true")), "");
}

TEST_F(WindowTest, AWindowDestroyedFromOutsideEndsLikeAClose) {
    for (const char* how : {"windowclose", "windowkill"}) {
        SCOPED_TRACE(how);
        startGame();
        ASSERT_EQ(untilNothingIsAmiss(progressHolds("\"isMainScreen\": false")), "");
        x(std::string(how) + " " + window_);
        EXPECT_EQ(game_->wait(20s), 0);
        EXPECT_THAT(folder_.read("errors"), Not(HasSubstr("X Error")));
    }
}

// A game that has a value it has not yet saved.
class Unsaved : public engine::Application {
    bool launch() override {
        engine::director().replaceScene(engine::make<engine::Scene>("Empty"));
        engine::store::setInt("Unsaved", 7);
        return true;
    }
    void enterBackground() override {}
    void enterForeground() override {}
    engine::SurfaceAttributes surfaceAttributes() const override {
        return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
    }
};

// The status of a process that ends within the time; one that does not is killed.
std::optional<int> waitForExit(pid_t process, std::chrono::seconds time) {
    int status = -1;
    for (auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
        if (waitpid(process, &status, WNOHANG) == process) return status;
        std::this_thread::sleep_for(50ms);
    }
    kill(process, SIGKILL);
    waitpid(process, &status, 0);
    return std::nullopt;
}

TEST_F(WindowTest, WhatTheGameHadNotSavedIsKeptWhenItsWindowIsDestroyed) {
    for (const char* how : {"windowclose", "windowkill"}) {
        SCOPED_TRACE(how);
        std::filesystem::remove(folder_.path() / "ant-to-zebra" / engine::store::kFileName);
        const pid_t game = fork();
        if (game == 0) {
            setenv("DISPLAY", displayName_.c_str(), 1);
            setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
            {
                Unsaved unsaved;
                host::Desktop(unsaved).run();
            }
            _exit(EXIT_SUCCESS);  // the real program's way out is the test above
        }
        findWindow(game);
        x(std::string(how) + " " + window_);
        const std::optional<int> status = waitForExit(game, 20s);
        ASSERT_TRUE(status) << "the game did not end";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
        EXPECT_THAT(progress(), HasSubstr("\"Unsaved\": 7"));
    }
}

}  // namespace
