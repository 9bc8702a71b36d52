// These run the built program, as a developer does.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/graphics/Bitmap.h"
#include "engine/storage/Files.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace testing;

// GoogleTest builds a new fixture for each test, so tests never share a folder. Two replays within
// one test do: what the first run wrote is still there for the second.
class Replay : public Test {
protected:
    struct Outcome {
        int status = 0;
        std::string events;
        std::string errors;
    };

    Outcome replay(const std::string& script, const std::string& options = "") {
        folder_.write("script", script);
        // The shell splits the unquoted options into words, so one string can carry several. After
        // the cd, relative paths in the script and the options are meant to land in the temporary
        // folder.
        const std::string command =
            "cd '" + folder_.path().string() + "' && '" REPLAY_PROGRAM "' " + options + " <script >events 2>errors";
        const int status = std::system(command.c_str());
        // std::system() gives a wait status, not the exit code, hence WEXITSTATUS. It returns once
        // the program has ended, so both output files are complete when they are read.
        return {WEXITSTATUS(status), folder_.read("events"), folder_.read("errors")};
    }

    support::TemporaryFolder folder_;
};

TEST_F(Replay, PrintsEachEventWithItsTimeAndTheDebugLogOnlyWhenAsked) {
    // The first scene comes at 0.02 and the wait adds 1, so the first back asks the host for the
    // exit dialog at 1.02. The second back falls while the game is in the background and must not
    // reach the host at 1.03.
    const std::string script = "# leave\n\nwait 1\nback\nbackground\nback\nforeground\nopen LevelScreen 1\n";
    const Outcome quiet = replay(script);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_THAT(quiet.events, AllOf(HasSubstr("0.00 music gentle-moments.mp3\n"), HasSubstr("0.02 scene MainScreen\n"),
                                    HasSubstr("1.02 host showExitDialog\n"), Not(HasSubstr("1.03 host")),
                                    HasSubstr("1.07 scene LevelScreen\n")));
    EXPECT_THAT(quiet.errors, Not(HasSubstr("nativeAppInit")));

    const Outcome verbose = replay(script, "--verbose");
    // The debug log may go to the error stream only; a single line of it among the events would
    // break this equality.
    EXPECT_EQ(verbose.events, quiet.events);
    EXPECT_THAT(verbose.errors, HasSubstr("nativeAppInit"));
}

TEST_F(Replay, TheSameSeedAndScriptGiveTheSameEventsAndPixels) {
    const auto play = [this](const std::string& seed) {
        const Outcome outcome =
            replay("open LevelScreen 1\nwait 5\ntap 512 400\nwait 0.2\nshot a.png\n", "--seed " + seed);
        // Events and picture are joined into one string, so a difference in either counts. Each
        // run writes a.png anew, so it must be read before the next one starts.
        return outcome.events + folder_.read("a.png");
    };
    const std::string first = play("7");
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the bytes of the PNG when it
    // fails.
    EXPECT_TRUE(play("7") == first);
    EXPECT_FALSE(play("8") == first);
}

TEST_F(Replay, KeepsItsDataInTheGivenFolderAndShootsAtTheGivenSize) {
    // Neither saved nor saved/here exists before the run, so the program has to create both.
    EXPECT_EQ(replay("shot a.png\n", "--data saved/here --size 300x400").status, 0);
    EXPECT_THAT(folder_.read("saved/here/progress.json"), HasSubstr("AdScaleRatio"));
    std::string reason;
    const auto shot = engine::Bitmap::fromPng(folder_.read("a.png"), reason);
    // An ASSERT, since the next line dereferences the picture.
    ASSERT_TRUE(shot) << reason;
    EXPECT_THAT(std::pair(shot->width, shot->height), Pair(300, 400));
}

TEST_F(Replay, ABadLineEndsTheRunWithItsNumberAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "unknown command"},
        {"tap 1", "tap X Y"},
        {"back now", "expected"},
        {"down 10 1 1", "finger"},
        {"tap 1 nan", "coordinate"},
        {"wait -1", "seconds"},
        {"wait 1s", "seconds"},
        {"open Nowhere 1", "Nowhere"},
        {"open MainScreen 27", "1 to 26"},
        {"shot no/folder.png", "no/folder.png"},
    };
    for (const auto& [line, reason] : cases) {
        const Outcome outcome = replay("wait 0\n" + line + "\nback\n");
        EXPECT_EQ(outcome.status, 2) << line;
        EXPECT_THAT(outcome.errors, AllOf(HasSubstr("line 2"), HasSubstr(reason)));
        EXPECT_THAT(outcome.events, Not(HasSubstr(" host "))) << line;
    }
}

TEST_F(Replay, AnErrorQuotesAWordOfAMegabyteOnlyInPart) {
    // 1 << 20 is 1048576 bytes. The last line's word has "/a.png" added and so 1048582 bytes; the
    // "(10485" looked for below is the start that both numbers share.
    const std::string word(1 << 20, 'x');
    for (const std::string& line : {word, "wait " + word, "open " + word + " 1", "shot " + word + "/a.png"}) {
        const Outcome outcome = replay(line + "\n");
        EXPECT_EQ(outcome.status, 2);
        EXPECT_THAT(outcome.errors, AllOf(HasSubstr("line 1"), HasSubstr("xxx…\" (10485")));
        EXPECT_LT(outcome.errors.size(), 200u);
    }
    // A word of the command line may be at most 128 kB long.
    const Outcome outcome = replay("", "--" + std::string(100000, 'x') + " 1");
    EXPECT_EQ(outcome.status, 2);
    // The two dashes count as part of the word: 100000 + 2 = 100002 bytes.
    EXPECT_THAT(outcome.errors, HasSubstr("xxx…\" (100002 bytes)"));
    EXPECT_LT(outcome.errors.size(), 200u);
}

// Files in the writable folder are looked up before the game's own.
TEST_F(Replay, AHostileWritableFolderCostsOnlyTheFilesItReplacesAndEachIsLoggedOnce) {
    std::string reason;
    const auto baked = [&](const char* name) {
        return engine::files::readPath(std::filesystem::path(ASSET_FOLDER) / name, reason).value();
    };
    // The objects keep only the last of the two lists, which lacks the first's animations.
    std::string json = baked("Ant.json");
    // Puts a second "animations" list right after the opening brace, before the file's own, so the
    // key comes twice in one object.
    json.insert(json.find('{') + 1, R"("animations": {"Extra": {"bones": {}}, "More": {"bones": {}}},)");
    const std::string atlas = baked("Ant.atlas");
    std::filesystem::create_directory(folder_.path() / "data");
    folder_.write("data/Ant.json", json);
    // The first line of the atlas names its picture. Only that name is replaced; the rest is kept
    // from the first line break on.
    folder_.write("data/Ant.atlas", "../Ant.png" + atlas.substr(atlas.find('\n')));
    // Lies exactly where ../Ant.png leads from the data folder, so the picture is refused for its
    // name and not because it is absent.
    folder_.write("Ant.png", baked("Ant.png"));

    // The scene is opened twice so that a complaint repeated on the second opening would raise the
    // line count checked at the end.
    const Outcome outcome = replay("open FlashCard 1\nwait 1\nopen FlashCard 1\nwait 1\n", "--data data");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.events, AllOf(HasSubstr(" missing ../Ant.png\n"), HasSubstr(" missing Ant.json\n")));
    EXPECT_THAT(outcome.errors, AllOf(HasSubstr("../Ant.png: is not a plain file name"),
                                      HasSubstr("Ant.json: \"animations\" comes twice")));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 2) << outcome.errors;
}

TEST_F(Replay, RefusesBadOptions) {
    // In turn: no value, a value that is no number, a size without a height, a width of 0, and an
    // option that does not exist.
    for (const char* options : {"--seed", "--seed x", "--size 100", "--size 0x5", "--fast 1"}) {
        EXPECT_EQ(replay("", options).status, 2) << options;
    }
}

}  // namespace
