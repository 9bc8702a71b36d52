#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "engine/graphics/Bitmap.h"
#include "support/Command.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;
using support::quoted;
using support::runCommand;

const fs::path kBuild = BUILD_FOLDER;

// Starts the program from the folder, with no display to open, its errors going to the file "errors" there.
// The limits are the shell's, such as "ulimit -n 5".
int startWithoutDisplay(const fs::path& program, const support::TemporaryFolder& folder,
                        const std::string& limits = "true") {
    return runCommand("cd " + quoted(folder.path()) + " && exec 2>errors && " + limits +
                      " && exec env -u WAYLAND_DISPLAY DISPLAY= SDL_VIDEODRIVER=x11 " + quoted(program))
        .status;
}

bool isProgramOrLibrary(const fs::path& file) {
    char magic[4] = {};
    std::ifstream(file, std::ios::binary).read(magic, sizeof magic);
    return std::string_view(magic, sizeof magic) ==
           "\x7f"
           "ELF";
}

std::vector<fs::path> builtFiles() {
    std::vector<fs::path> files;
    for (const fs::path& folder : {kBuild / "bin", kBuild / "lib"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (isProgramOrLibrary(entry.path())) files.push_back(entry.path());
        }
    }
    return files;
}

// The places where the loader looks for the libraries that the file needs, as the file names them.
std::vector<std::string> searchPathOf(const fs::path& file) {
    const std::string dynamic = runCommand("readelf -d " + quoted(file)).output;
    static const std::regex kEntry(R"(\((?:RPATH|RUNPATH)\)\s+Library r(?:un)?path: \[(.*)\])");
    std::vector<std::string> places;
    for (std::sregex_iterator found(dynamic.begin(), dynamic.end(), kEntry), end; found != end; ++found) {
        std::stringstream list((*found)[1].str() + ":");
        for (std::string place; std::getline(list, place, ':');) places.push_back(place);
    }
    return places;
}

void install(const support::TemporaryFolder& prefix) {
    ASSERT_EQ(runCommand(quoted(CMAKE_PROGRAM) + " --install " + quoted(kBuild) + " --prefix " + quoted(prefix.path()) +
                         " >/dev/null")
                  .status,
              0);
}

void plantLibraries(const support::TemporaryFolder& folder) {
    for (const char* name : {"libjemalloc.so.2", "libplatform.so", "libgame.so", "libspeaker.so", "libSDL2-2.0.so.0"}) {
        fs::copy_file(PLANTED_LIBRARY, folder.path() / name);
    }
}

TEST(Program, WithoutADisplayItSaysSoInOneLineAndFails) {
    const support::TemporaryFolder folder;
    EXPECT_EQ(startWithoutDisplay(GAME_PROGRAM, folder), 1);
    EXPECT_THAT(folder.read("errors"), MatchesRegex("[^\n]*no display[^\n]*\n"));
}

// Far too few would fail later, where the graphics driver cannot say why.
TEST(Program, WithTooFewOpenFilesItSaysSoInOneLineAndFails) {
    const support::TemporaryFolder folder;
    EXPECT_EQ(startWithoutDisplay(GAME_PROGRAM, folder, "ulimit -n 5"), 1);
    EXPECT_THAT(folder.read("errors"), MatchesRegex("[^\n]*open files[^\n]* 5 [^\n]*\n"));
    // A soft limit is raised as far as the game needs.
    EXPECT_EQ(startWithoutDisplay(GAME_PROGRAM, folder, "ulimit -S -n 20"), 1);
    EXPECT_THAT(folder.read("errors"), MatchesRegex("[^\n]*no display[^\n]*\n"));
}

// Each is refused before anything is measured.
TEST(Program, BenchRefusesAPatternThatItCannotMatchAndSaysWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string(100000, 'a'), "the pattern is longer than 1000 characters"},
        {"(.*){9000}x", "the pattern is too intricate to match"},
        {"[", "bad pattern"},
    };
    for (const auto& [pattern, reason] : cases) {
        const support::Outcome outcome = runCommand(quoted(kBuild / "bin/bench") + " " + quoted(pattern) + " 2>&1");
        EXPECT_EQ(outcome.status, 2) << reason;
        EXPECT_THAT(outcome.output, MatchesRegex("bench: " + reason + "[^\n]*\n"));
    }
}

// An empty or relative place would be taken from the folder that the program is started in.
TEST(Program, EveryBuiltFileLooksForLibrariesOnlyBesideItself) {
    const std::vector<fs::path> files = builtFiles();
    ASSERT_THAT(files, IsSupersetOf({fs::path(GAME_PROGRAM), kBuild / "lib/libgame.so"}));
    for (const fs::path& file : files) {
        for (const std::string& place : searchPathOf(file)) {
            EXPECT_THAT(place, MatchesRegex("\\$ORIGIN(/.*)?|/.+")) << file;
        }
    }
    EXPECT_THAT(searchPathOf(GAME_PROGRAM), ElementsAre("$ORIGIN/../lib/ant-to-zebra", "$ORIGIN/../lib"));
}

TEST(Program, LoadsNoLibraryLeftInTheFolderItIsStartedFrom) {
    const support::TemporaryFolder folder;
    plantLibraries(folder);
    EXPECT_EQ(startWithoutDisplay(GAME_PROGRAM, folder), 1);
    EXPECT_THAT(folder.read("errors"), HasSubstr("no display"));
    EXPECT_EQ(
        runCommand("cd " + quoted(folder.path()) + " && echo 'wait 0.1' | " + quoted(kBuild / "bin/replay")).status, 0);
    EXPECT_FALSE(fs::exists(folder.path() / "planted-library-ran"));
}

TEST(Program, InstalledItRunsFromAnyFolder) {
    const support::TemporaryFolder prefix, elsewhere;
    install(prefix);
    plantLibraries(elsewhere);
    EXPECT_EQ(startWithoutDisplay(prefix.path() / "bin/ant-to-zebra", elsewhere), 1);
    EXPECT_THAT(elsewhere.read("errors"), MatchesRegex("[^\n]*no display[^\n]*\n"));
    EXPECT_FALSE(fs::exists(elsewhere.path() / "planted-library-ran"));
}

TEST(Program, InstalledItHasAnEntryInTheMenuWithItsPicture) {
    const support::TemporaryFolder prefix;
    install(prefix);
    const fs::path entry = prefix.path() / "share/applications/ant-to-zebra.desktop";
    EXPECT_THAT(prefix.read("share/applications/ant-to-zebra.desktop"),
                AllOf(HasSubstr("\nExec=ant-to-zebra\n"), HasSubstr("\nIcon=ant-to-zebra\n")));
    EXPECT_TRUE(fs::exists(prefix.path() / "bin/ant-to-zebra"));
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        std::string reason;
        const std::optional<engine::Bitmap> icon =
            engine::Bitmap::fromPng(prefix.read("share/icons/hicolor/" + name + "/apps/ant-to-zebra.png"), reason);
        ASSERT_TRUE(icon) << name << ": " << reason;
        EXPECT_EQ(icon->width, size);
        EXPECT_EQ(icon->height, size);
    }
    if (runCommand("command -v desktop-file-validate >/dev/null").status != 0) {
        GTEST_SKIP() << "desktop-file-validate is not installed";
    }
    // It says nothing of an entry that is valid and follows every hint.
    EXPECT_EQ(runCommand("desktop-file-validate " + quoted(entry) + " 2>&1"), (support::Outcome{0, ""}));
}

}  // namespace
