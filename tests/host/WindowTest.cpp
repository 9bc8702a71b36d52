// The game's own window, on a display of the test's own, worked from outside as a person and other programs would.
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "engine/graphics/Bitmap.h"
#include "support/Command.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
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

class WindowTest : public Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
            if (runCommand(std::string("command -v ") + tool + " >/dev/null").status != 0) {
                GTEST_SKIP() << tool << " is not installed";
            }
        }
        display_.emplace("exec Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>" +
                         quoted(folder_.path() / "display") + " 2>/dev/null");
        for (auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;) {
            if (const std::string number = folder_.read("display"); number.ends_with('\n')) {
                displayName_ = ":" + number.substr(0, number.size() - 1);
                break;
            }
            std::this_thread::sleep_for(50ms);
        }
        if (displayName_.empty()) GTEST_SKIP() << "Xvfb cannot run here";
    }

    void startGame() {
        game_.emplace("cd " + quoted(folder_.path()) + " && exec env -u WAYLAND_DISPLAY DISPLAY=" + displayName_ +
                      " XDG_DATA_HOME=" + quoted(folder_.path()) + " " + quoted(GAME_PROGRAM) + " 2>errors");
        window_ = x("search --sync --onlyvisible --name 'Ant to Zebra'");
        ASSERT_THAT(window_, MatchesRegex("[0-9]+"));
        std::this_thread::sleep_for(2s);  // for the title's buttons to have grown
    }

    std::string x(const std::string& command) const {
        std::string answer = runCommand("DISPLAY=" + displayName_ + " timeout 30 xdotool " + command).output;
        return answer.substr(0, answer.find('\n'));
    }

    void shapeWindow(int width, int height) const {
        x("windowmove --sync " + window_ + " 0 0 windowsize --sync " + window_ + " " + std::to_string(width) + " " +
          std::to_string(height));
        std::this_thread::sleep_for(1s);
    }

    void click(int across, int down) const {
        x("mousemove --sync " + std::to_string(across) + " " + std::to_string(down) + " click 1");
        std::this_thread::sleep_for(1500ms);
    }

    engine::Bitmap shot() const {
        return pictureOf(runCommand("DISPLAY=" + displayName_ + " xwd -silent -id " + window_).output);
    }

    std::string progress() const { return folder_.read("ant-to-zebra/progress.json"); }

    support::TemporaryFolder folder_;
    std::optional<support::Child> display_;
    std::string displayName_;
    std::optional<support::Child> game_;
    std::string window_;
};

bool isInside(const Box& box, int x, int y) {
    return x >= box.left && x < box.left + box.width && y >= box.top && y < box.top + box.height;
}

TEST_F(WindowTest, AWindowOfAnyShapeShowsTheWholePictureUndistortedBetweenPlainBands) {
    startGame();
    const struct {
        int width, height;
        Box picture;  // 4:3, as large as fits
    } kWindows[] = {{1600, 900, {200, 0, 1200, 900}}, {600, 900, {0, 225, 600, 450}}, {1024, 768, {0, 0, 1024, 768}}};
    for (const auto& [width, height, picture] : kWindows) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        shapeWindow(width, height);
        const engine::Bitmap seen = shot();
        ASSERT_EQ(seen.width, width);
        ASSERT_EQ(seen.height, height);
        int bandPixels = 0, otherPixels = 0;
        std::set<std::tuple<int, int, int>> bandColours;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (isInside(picture, x, y)) continue;
                const engine::Color pixel = seen.at(x, y);
                bandColours.insert({pixel.r, pixel.g, pixel.b});
                ++bandPixels;
            }
        }
        EXPECT_LE(bandColours.size(), 1u);
        // The picture reaches each of its edges: none of them is band.
        const engine::Color band = seen.at(0, 0);
        const auto differs = [&](int x, int y) { return !(seen.at(x, y) == band) || bandPixels == 0; };
        for (const auto& [x0, y0, dx, dy, count] :
             {std::tuple{picture.left, picture.top, 1, 0, picture.width},
              std::tuple{picture.left, picture.top + picture.height - 1, 1, 0, picture.width},
              std::tuple{picture.left, picture.top, 0, 1, picture.height},
              std::tuple{picture.left + picture.width - 1, picture.top, 0, 1, picture.height}}) {
            for (int step = 0; step < count; ++step) otherPixels += differs(x0 + step * dx, y0 + step * dy);
            EXPECT_GT(otherPixels, count / 2);
            otherPixels = 0;
        }
    }
}

// In a tall window the play button stands just above the band below the picture.
TEST_F(WindowTest, ATouchOnABandReachesNothing) {
    startGame();
    shapeWindow(600, 900);
    click(300, 690);
    EXPECT_THAT(progress(), HasSubstr("\"isMainScreen\": false"));
    click(300, 534);
    EXPECT_THAT(progress(), HasSubstr("\"isMainScreen\": true"));
}

TEST_F(WindowTest, AWindowDestroyedFromOutsideEndsLikeAClose) {
    for (const char* how : {"windowclose", "windowkill"}) {
        SCOPED_TRACE(how);
        startGame();
        x(std::string(how) + " " + window_);
        EXPECT_EQ(game_->wait(20s), 0);
        EXPECT_THAT(folder_.read("errors"), Not(HasSubstr("X Error")));
        EXPECT_THAT(progress(), HasSubstr("\"IsCategory_10\": false"));
    }
}

}  // namespace
