// The game's own window, on a display of the test's own, worked from outside as a person and other programs would.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/storage/Store.h"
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
std::string untilNothingIsAmiss(const std::function<std::string()>& whatIsAmiss,
                                std::chrono::milliseconds limit = 20s) {
    std::string amiss;
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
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
    void startGame(const std::string& program = GAME_PROGRAM, const std::string& options = "") {
        launch(quoted(program) + " " + options);
        findWindow(game_->pid());
    }

    // The game as the command starts it, after the shell's commands before, such as "ulimit -v 300000", without
    // waiting for its window.
    void launch(const std::string& command, const std::string& before = "true") {
        std::filesystem::remove(folder_.path() / "ant-to-zebra" / engine::store::kFileName);
        game_.emplace("cd " + quoted(folder_.path()) + " && " + before +
                      " && ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" +
                      " exec env -u WAYLAND_DISPLAY DISPLAY=" + displayName_ +
                      " XDG_DATA_HOME=" + quoted(folder_.path()) + " " + command + " 2>errors");
    }

    void startWindowManager() {
        if (runCommand("command -v openbox >/dev/null").status != 0) GTEST_SKIP() << "openbox is not installed";
        windowManager_.emplace("exec env DISPLAY=" + displayName_ + " openbox --sm-disable >/dev/null 2>&1");
        ASSERT_EQ(untilNothingIsAmiss([this] {
                      const std::string root = runCommand("DISPLAY=" + displayName_ + " xprop -root").output;
                      return root.find("_NET_SUPPORTING_WM_CHECK(WINDOW)") == std::string::npos ? "no window manager"
                                                                                                : "";
                  }),
                  "");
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
    std::optional<support::Child> windowManager_;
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

// The points of the touches that the title screen heard, in design units, as its debug log gives them.
std::vector<std::pair<float, float>> touchesIn(const std::string& log) {
    static const std::regex kTouch(R"((^|\n)(-?[0-9.]+) (-?[0-9.]+)(?=\n))");
    std::vector<std::pair<float, float>> touches;
    for (std::sregex_iterator found(log.begin(), log.end(), kTouch), end; found != end; ++found) {
        touches.emplace_back(std::stof((*found)[2]), std::stof((*found)[3]));
    }
    return touches;
}

// In a tall window the play button stands just above the band below the picture: stretched over the whole window,
// it would reach into that band. The game hears the clicks in turn, so once the button's touch is heard, the click
// on the band has been heard before it.
TEST_F(WindowTest, ATouchOnABandReachesNothing) {
    startGame(GAME_PROGRAM, "--verbose");
    shapeWindow(600, 900);
    ASSERT_EQ(untilNothingIsAmiss(progressHolds("\"isMainScreen\": false")), "");
    click(300, 690);
    // The button grows as the title opens: it is pressed again until it was pressed when grown.
    EXPECT_EQ(untilNothingIsAmiss([this] {
                  click(300, 534);
                  return untilNothingIsAmiss(progressHolds("\"isMainScreen\": true"), 3s);
              }),
              "");
    const auto touches = touchesIn(folder_.read("errors"));
    ASSERT_THAT(touches, Not(IsEmpty()));
    for (const auto& [across, up] : touches) {
        EXPECT_NEAR(across, 512, 2);
        EXPECT_NEAR(up, 241, 2);
    }
}

// Every core runs a busy loop while this stands: a window that is taken away ends the game at once, however busy the
// machine.
class BusyCores {
public:
    BusyCores() {
        for (unsigned core = 0; core < std::thread::hardware_concurrency(); ++core) {
            loops_.emplace_back([](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                }
            });
        }
    }

private:
    std::vector<std::jthread> loops_;
};

// Where each of a process's threads stands, as the system tells it: whether the game waits on something, or has ended
// and the system has yet to take it down.
std::string whereThreadsStand(pid_t process) {
    std::string told;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task")) {
        for (const char* part : {"stat", "wchan", "stack"}) {
            std::ifstream file(thread.path() / part);
            std::string text(std::istreambuf_iterator<char>(file), {});
            if (part == std::string_view("stat")) text = text.substr(0, text.rfind(')') + 3);  // its name and state
            told += text + "\n";
        }
    }
    return told;
}

// The game keeps its progress and ends within this; on a busy machine the system may take a while longer to take the
// process down.
constexpr auto kSavesWithin = 2s;
constexpr auto kIsTakenDownWithin = 20s;

// On a bare display, and then as on a desktop, where a window manager stands between the game and the display.
TEST_F(WindowTest, AWindowTakenAwayEndsTheGameAtOnceWithWhatItHadNotSaved) {
    const BusyCores busy;
    // The game's progress is on disk once it is in play; the other's only once it has ended.
    const struct {
        const char* program;
        bool isSavedInPlay;
        const char* kept;
    } kGames[] = {{GAME_PROGRAM, true, "\"isMainScreen\": false"}, {UNSAVED_GAME, false, "\"Unsaved\": 7"}};
    const struct {
        const char* how;
        bool isUnderWindowManager;
    } kLosses[] = {{"windowkill", false}, {"windowclose", true}, {"windowkill", true}};
    for (const auto& [how, isUnderWindowManager] : kLosses) {
        if (isUnderWindowManager && !windowManager_) startWindowManager();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const auto& game : kGames) {
            SCOPED_TRACE(std::string(how) + (isUnderWindowManager ? " under a window manager " : " ") + game.program);
            startGame(game.program);
            if (game.isSavedInPlay) {
                ASSERT_EQ(untilNothingIsAmiss(progressHolds(game.kept)), "");
            }
            x(std::string(how) + " " + window_);
            EXPECT_EQ(untilNothingIsAmiss(progressHolds(game.kept), kSavesWithin), "");
            const std::optional<int> status = game_->wait(kIsTakenDownWithin);
            EXPECT_EQ(status, 0) << (status ? "" : whereThreadsStand(game_->pid()));
            EXPECT_THAT(folder_.read("errors"), Not(HasSubstr("X Error")));
        }
    }
}

TEST_F(WindowTest, TheGameEndsWithItsDisplayWithWhatItHadNotSaved) {
    const BusyCores busy;
    startGame(UNSAVED_GAME);
    display_.reset();
    EXPECT_EQ(untilNothingIsAmiss(progressHolds("\"Unsaved\": 7"), kSavesWithin), "");
    EXPECT_EQ(game_->wait(kIsTakenDownWithin), 0);
}

// The software driver starts two threads for each core and cannot say when it has no room for them. A stack of 8 MB
// for each thread, as most systems give, keeps the limits below within the game's own reckoning.
TEST_F(WindowTest, WithTooLittleMemoryItSaysSoOrDrawsOnFewerThreads) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer cannot work in an address space held this tight";
#endif
    // The driver, left to itself, draws on every core.
    const std::string game = quoted(GAME_PROGRAM), stacks = "unset LP_NUM_THREADS && ulimit -s 8192 && ";
    for (const char* limit : {"300000", "500000"}) {
        SCOPED_TRACE(limit);
        launch(game, stacks + "ulimit -v " + limit);
        EXPECT_EQ(game_->wait(kIsTakenDownWithin), 1);
        EXPECT_THAT(folder_.read("errors"),
                    MatchesRegex("ant-to-zebra: Out of memory: the system lets the game have [0-9]+ MB \\(see "
                                 "ulimit -v\\)\n"));
    }
    // A soft limit is raised as far as the game needs; a hard one just above what it needs without the driver's
    // threads leaves it drawing on its own thread.
    const struct {
        const char* limits;
        bool isOnFewerCores;
    } kPlayable[] = {{"ulimit -S -v 300000", false}, {"ulimit -v 520000", true}};
    for (const auto& [limits, isOnFewerCores] : kPlayable) {
        SCOPED_TRACE(limits);
        launch(game, stacks + limits);
        findWindow(game_->pid());
        ASSERT_EQ(untilNothingIsAmiss(progressHolds("\"isMainScreen\": false")), "");
        x("windowclose " + window_);
        EXPECT_EQ(game_->wait(kIsTakenDownWithin), 0);
        const std::string errors = folder_.read("errors");
        EXPECT_THAT(errors, Not(HasSubstr("Out of memory")));
        EXPECT_EQ(errors.find("Pictures are drawn on 0 of the ") != std::string::npos, isOnFewerCores) << errors;
    }
}

}  // namespace
