/*
 * Runs the built and the installed program as child processes and judges them by exit status,
 * output and the files they leave. The helpers build shell commands that take away one thing at a
 * time, such as the display, open files, /proc or the home folder. Other tests read the library
 * search paths out of the built files, or plant libraries in a folder and look for the file
 * planted-library-ran there afterwards. Each test makes its own temporary folders, so none depends
 * on another's leavings.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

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
    // The redirection stands before the limits, so a complaint of the shell about them lands in
    // "errors" too. Each start empties that file, so a second start in the same folder leaves only
    // its own lines. The last exec puts the program in the shell's place, which makes the status
    // the program's own.
    return runCommand("cd " + quoted(folder.path()) + " && exec 2>errors && " + limits +
                      " && exec env -u WAYLAND_DISPLAY DISPLAY= SDL_VIDEODRIVER=x11 " + quoted(program))
        .status;
}

// What the program says to --help, and logs meanwhile, with no HOME and no XDG_DATA_HOME, under the command before.
std::string helpWithoutHome(const std::string& before) {
    return runCommand(before + " env -u HOME -u XDG_DATA_HOME " + quoted(GAME_PROGRAM) + " --help 2>&1").output;
}

// Starts the program from the folder where /proc/self/exe cannot be read, as in some sandboxes and chroots.
support::Outcome startWithoutProc(const fs::path& folder, const std::string& environment) {
    // The empty /proc is mounted in a mount namespace of its own, so the rest of the system keeps
    // the real one. The inner command is quoted once more as a whole, since it is a single
    // argument of sh -c. The environment goes in unquoted, as one NAME=value without spaces.
    return runCommand("unshare --mount sh -c " +
                      quoted("mount -t tmpfs none /proc && cd " + quoted(folder) +
                             " && exec env -u WAYLAND_DISPLAY DISPLAY= SDL_VIDEODRIVER=x11 " + environment + " " +
                             quoted(GAME_PROGRAM) + " 2>&1"));
}

bool isProgramOrLibrary(const fs::path& file) {
    // The zeros stay where a file is shorter than four bytes or cannot be read, and then it does
    // not match.
    char magic[4] = {};
    std::ifstream(file, std::ios::binary).read(magic, sizeof magic);
    // The literal is in two parts because E is a hexadecimal digit: in one piece, the escape would
    // take it in as \x7fE.
    return std::string_view(magic, sizeof magic) ==
           "\x7f"
           "ELF";
}

std::vector<fs::path> builtFiles() {
    std::vector<fs::path> files;
    // Only the files directly in bin and lib are listed, not those in folders below them.
    for (const fs::path& folder : {kBuild / "bin", kBuild / "lib"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (isProgramOrLibrary(entry.path())) files.push_back(entry.path());
        }
    }
    return files;
}

// The places where the loader looks for the libraries that the file needs, as the file names them.
std::vector<std::string> searchPathOf(const fs::path& file) {
    // The text needs a name of its own, as the matches found below point into it.
    const std::string dynamic = runCommand("readelf -d " + quoted(file)).output;
    static const std::regex kEntry(R"(\((?:RPATH|RUNPATH)\)\s+Library r(?:un)?path: \[(.*)\])");
    std::vector<std::string> places;
    for (std::sregex_iterator found(dynamic.begin(), dynamic.end(), kEntry), end; found != end; ++found) {
        // getline gives no empty place after a last colon, so one more is added: "/a:" becomes
        // "/a::" and yields "/a" and "", and the empty place is seen by the caller.
        std::stringstream list((*found)[1].str() + ":");
        for (std::string place; std::getline(list, place, ':');) places.push_back(place);
    }
    return places;
}

void install(const support::TemporaryFolder& prefix) {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(runCommand(quoted(CMAKE_PROGRAM) + " --install " + quoted(kBuild) + " --prefix " + quoted(prefix.path()) +
                         " >/dev/null")
                  .status,
              0);
}

void plantLibraries(const support::TemporaryFolder& folder) {
    // One library is copied under each of these names. copy_file throws if the name is taken, so a
    // folder can be planted only once.
    for (const char* name : {"libjemalloc.so.2", "libplatform.so", "libgame.so", "libspeaker.so", "libSDL2-2.0.so.0"}) {
        fs::copy_file(PLANTED_LIBRARY, folder.path() / name);
    }
}

TEST(Program, WithoutADisplayItSaysSoInOneLineAndFails) {
    const support::TemporaryFolder folder;
    EXPECT_EQ(startWithoutDisplay(GAME_PROGRAM, folder), 1);
    // The expression must match the whole text, so a second line in the file would fail it.
    EXPECT_THAT(folder.read("errors"), MatchesRegex("[^\n]*no display[^\n]*\n"));
}

// Far too few would fail later, where the graphics driver cannot say why.
TEST(Program, WithTooFewOpenFilesItSaysSoInOneLineAndFails) {
    const support::TemporaryFolder folder;
    // Without -S, ulimit lowers the hard limit along with the soft one, so the program cannot
    // raise it again. The message has to name the limit, 5.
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
        // The reason becomes part of a regular expression, so it must hold no characters that are
        // special there.
        EXPECT_THAT(outcome.output, MatchesRegex("bench: " + reason + "[^\n]*\n"));
    }
}

// An empty or relative place would be taken from the folder that the program is started in.
TEST(Program, EveryBuiltFileLooksForLibrariesOnlyBesideItself) {
    const std::vector<fs::path> files = builtFiles();
    // Without this, an empty list would let the loop below pass with nothing checked.
    ASSERT_THAT(files, IsSupersetOf({fs::path(GAME_PROGRAM), kBuild / "lib/libgame.so"}));
    for (const fs::path& file : files) {
        for (const std::string& place : searchPathOf(file)) {
            // "$ORIGIN", "$ORIGIN/../lib" and "/usr/lib" pass; "" and "lib" do not.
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
    // The status of the pipeline is that of replay, its last command.
    EXPECT_EQ(
        runCommand("cd " + quoted(folder.path()) + " && echo 'wait 0.1' | " + quoted(kBuild / "bin/replay")).status, 0);
    // A planted library could run and still leave the status and message as expected, so its mark
    // is looked for as well.
    EXPECT_FALSE(fs::exists(folder.path() / "planted-library-ran"));
}

TEST(Program, InstalledItRunsFromAnyFolder) {
    const support::TemporaryFolder prefix, elsewhere;
    install(prefix);
    plantLibraries(elsewhere);
    // The current folder is not the prefix and holds the planted libraries, so the program has to
    // find its own from where it lies.
    EXPECT_EQ(startWithoutDisplay(prefix.path() / "bin/ant-to-zebra", elsewhere), 1);
    EXPECT_THAT(elsewhere.read("errors"), MatchesRegex("[^\n]*no display[^\n]*\n"));
    EXPECT_FALSE(fs::exists(elsewhere.path() / "planted-library-ran"));
}

// Without /proc the loader finds the program's own libraries only where it is told to look.
TEST(Program, WhereItCannotReadItsOwnPlaceItLoadsNothingFromTheCurrentFolder) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers cannot find their way in a process without /proc";
#endif
    // Tries the same mount that startWithoutProc() needs, which takes rights that not every user
    // or container has.
    if (runCommand("unshare --mount sh -c 'mount -t tmpfs none /proc' 2>/dev/null").status != 0) {
        GTEST_SKIP() << "no mount namespace can be made here";
    }
    const support::TemporaryFolder planted;
    plantLibraries(planted);
    // With a copy under lib as well, a relative place such as "lib", taken from this folder, would
    // also be noticed.
    fs::create_directory(planted.path() / "lib");
    fs::copy_file(PLANTED_LIBRARY, planted.path() / "lib/libgame.so");
    // Each case tells the loader in another way where the libraries are. LD_ORIGIN_PATH stands in
    // for $ORIGIN when /proc/self/exe cannot be read, so $ORIGIN/../lib leads from bin to the
    // build's lib. In the last case the relative "lib" is right, as the start is from the build
    // folder, yet the program itself must refuse to go on.
    const struct {
        fs::path folder;
        std::string environment;
        std::string said;
    } cases[] = {
        {planted.path(), "LD_LIBRARY_PATH=" + (kBuild / "lib").string(), "no display"},
        {planted.path(), "LD_ORIGIN_PATH=" + (kBuild / "bin").string(), "no display"},
        {kBuild, "LD_LIBRARY_PATH=lib", "ant-to-zebra: Cannot tell where the program lies"},
    };
    for (const auto& [folder, environment, said] : cases) {
        const support::Outcome outcome = startWithoutProc(folder, environment);
        EXPECT_EQ(outcome.status, 1) << environment << ": " << outcome.output;
        EXPECT_THAT(outcome.output, MatchesRegex("[^\n]*" + said + "[^\n]*\n")) << environment;
    }
    EXPECT_FALSE(fs::exists(planted.path() / "planted-library-ran"));
}

TEST(Program, WithoutHOMEProgressIsKeptInTheHomeThatTheUserDatabaseNames) {
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user);
    EXPECT_THAT(helpWithoutHome(""),
                EndsWith(" kept in " + std::string(user->pw_dir) + "/.local/share/ant-to-zebra\n"));
}

TEST(Program, AUserWithoutAHomeIsToldOnceThatNothingIsSaved) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can take on a user that has no entry";
    // Takes the first number from 60000 up that the user database does not know: if 60000 has an
    // entry and 60001 has none, it is 60001.
    uid_t stranger = 60000;
    while (getpwuid(stranger)) ++stranger;
    const std::string id = std::to_string(stranger);
    // setpriv changes the user before the program starts, so its lookup of a home finds no entry.
    const std::string said = helpWithoutHome("setpriv --reuid=" + id + " --regid=" + id + " --clear-groups");
    EXPECT_THAT(said, MatchesRegex("This user has no home folder, so nothing is saved[^\n]*\n"
                                   "Ant to Zebra: .* kept in no folder: this user has no home\n"));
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
        // The icon is read through the optional below, so the test has to stop here if the picture
        // could not be decoded.
        ASSERT_TRUE(icon) << name << ": " << reason;
        EXPECT_EQ(icon->width, size);
        EXPECT_EQ(icon->height, size);
    }
    // Only the last check is left out where the tool is not there; a failure noted above still
    // fails the test.
    if (runCommand("command -v desktop-file-validate >/dev/null").status != 0) {
        GTEST_SKIP() << "desktop-file-validate is not installed";
    }
    // It says nothing of an entry that is valid and follows every hint.
    EXPECT_EQ(runCommand("desktop-file-validate " + quoted(entry) + " 2>&1"), (support::Outcome{0, ""}));
}

}  // namespace
