/*
 * Checks the file lookup and the value store against real folders, pipes, limits and processes.
 * The fixture points the file functions at two temporary folders, one for assets and one writable,
 * and then opens the store. Tests plant files or set values, close and open the store again, and
 * compare what it reads with what lies on disk. Failures are judged by the lines that the recorder
 * gathers from the log. The tests with a second process fork after a flush or before the first
 * save, and use pipes to order the steps of the two.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "support/Recorder.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class Storage : public Test {
protected:
    // The folders and the open store are shared by the whole process, so the folders are set
    // first: opening the store reads its file from the writable one.
    Storage() {
        files::setAssetFolder(assets_.path());
        files::setWritableFolder(data_.path());
        files::setSearchPaths({data_.path()});
        store::open();
    }
    // This body runs before the members are destroyed, so the store closes, and saves what is
    // still pending, while its folder is there.
    ~Storage() override { store::close(); }

    // Plays the part of a new launch: what a test reads afterwards has been through the file.
    static void reopen() {
        store::close();
        store::open();
    }
    // The store closes before the text is planted, since closing can save and would then replace
    // that text.
    void openStoreHolding(std::string_view text) {
        store::close();
        data_.write(store::kFileName, text);
        store::open();
    }

    support::TemporaryFolder assets_;
    support::TemporaryFolder data_;
    // Built before the constructor's body runs, so it is already there when the store is first
    // opened.
    support::Recorder recorder_;
};

// "both" lies in each folder and the search path wins; "one" is found only by falling through to
// the assets.
TEST_F(Storage, SearchPathsComeBeforeTheAssets) {
    assets_.write("both", "packaged");
    assets_.write("one", "packaged");
    data_.write("both", "own");
    EXPECT_EQ(files::read("both"), "own");
    EXPECT_EQ(files::read("one"), "packaged");
}

TEST_F(Storage, PipesFoldersAndHugeFilesAreNotRead) {
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that did so
    // would hang here.
    ASSERT_EQ(mkfifo((data_.path() / "pipe").c_str(), 0600), 0);
    fs::create_directory(assets_.path() / "folder");
    data_.write("huge", "");
    // 1 << 32 is 4 GiB. Growing the file this way leaves a hole, so on most file systems it takes
    // hardly any space.
    fs::resize_file(data_.path() / "huge", 1ull << 32);

    // "absent" is asked for twice, yet four lines are expected from the five reads: a repeated
    // failure is not logged again.
    for (const char* name : {"pipe", "folder", "huge", "absent", "absent"}) EXPECT_FALSE(files::read(name)) << name;
    EXPECT_THAT(recorder_.logLines(),
                ElementsAre(StartsWith("pipe"), StartsWith("folder"), StartsWith("huge"), StartsWith("absent")));
}

TEST_F(Storage, ANameThatWouldLeadOutOfTheGamesFoldersIsRefusedAndLoggedOnce) {
    const support::TemporaryFolder elsewhere;
    elsewhere.write("secret", "private");
    // The first name climbs out with ".." and comes down in a neighbouring temporary folder; the
    // second reaches the same file by its full path. "/dev/zero" has no end, so reading it whole
    // would not finish.
    const std::string names[] = {"../" + elsewhere.path().filename().string() + "/secret",
                                 (elsewhere.path() / "secret").string(),
                                 "/dev/zero",
                                 "",
                                 ".",
                                 ".."};
    for (int round = 0; round < 2; ++round) {
        for (const std::string& name : names) EXPECT_FALSE(files::read(name)) << name;
    }
    // Twelve refused reads leave six lines, one for each name.
    EXPECT_THAT(recorder_.logLines(), AllOf(SizeIs(std::size(names)), Each(HasSubstr(": is not a plain file name"))));
}

TEST_F(Storage, ValuesOutliveTheRunEvenWithoutAFlush) {
    store::setBool("flag", true);
    store::setInt("count", -7);
    // A whole float may look like an integer in the file and must still come back as a float. 0.1f
    // has no short exact form, so the exact comparison below needs the file to keep enough digits.
    store::setFloat("whole", 1);
    store::setFloat("fraction", 0.1f);
    reopen();
    EXPECT_TRUE(store::getBool("flag"));
    EXPECT_EQ(store::getInt("count"), -7);
    EXPECT_EQ(store::getFloat("whole"), 1);
    EXPECT_EQ(store::getFloat("fraction"), 0.1f);
    EXPECT_THAT(recorder_.logLines(), IsEmpty());
}

// Each replacement is a new file, made while the old one still stands, so a write would change the file's number.
TEST_F(Storage, AFlushWithNothingChangedWritesNothing) {
    // Gives 0 when there is no file, which the ASSERT_NE below rules out before the numbers are
    // compared.
    const auto fileNumber = [this] {
        struct stat status {};
        return ::stat((data_.path() / store::kFileName).c_str(), &status) == 0 ? status.st_ino : 0;
    };
    store::setInt("count", 1);
    store::flush();
    const ino_t written = fileNumber();
    ASSERT_NE(written, 0u);
    // The value goes from 1 to 2 and back, so at the flush it equals what is on disk. Two calls
    // were made, but nothing differs and the file must stay the same one.
    store::setInt("count", 2);
    store::setInt("count", 1);
    store::flush();
    EXPECT_EQ(fileNumber(), written);
}

TEST_F(Storage, ADamagedStoreReadsAsDefaultsAndIsLogged) {
    // In turn: an empty file, an object cut short, sound JSON that is no object, bytes that are
    // not UTF-8, and a broken number. The fallback of 1, not 5, shows that no value is taken from
    // a damaged file.
    for (const std::string text : {"", "{\"count\": 5", "[5]", "\xff\xfe", "{\"count\": 5e}"}) {
        // Without this the lines of earlier rounds would count against the single line expected in
        // each.
        recorder_.clear();
        openStoreHolding(text);
        EXPECT_EQ(store::getInt("count", 1), 1) << text;
        EXPECT_THAT(recorder_.logLines(), ElementsAre(HasSubstr("progress.json"))) << text;
    }
}

TEST_F(Storage, AStrangeValueReadsAsTheFallbackAndSparesTheOthers) {
    // A reader that calls itself for each bracket could run out of stack at this depth.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // 4294967301 is 2^32 + 5, so cutting it to 32 bits would give 5 and not the fallback. 1e400 is
    // beyond the largest double, about 1.8e308.
    for (const std::string& value :
         support::Names{"true", "2.5", "\"5\"", "4294967301", "null", deep, "1e400", "-1e400", "[1e400]"}) {
        openStoreHolding("{\"good\": 3, \"count\": " + value + ", \"last\": 4}");
        EXPECT_EQ(store::getInt("count", 1), 1) << value.substr(0, 20);
        EXPECT_EQ(store::getInt("good") + store::getInt("last"), 7) << value.substr(0, 20);
        // Leaves something to save, so the close that follows, in the next round or in the
        // fixture's destructor, has to write after a strange value was read.
        store::setBool("flag", true);
    }
}

TEST_F(Storage, AFullDiskKeepsTheOldFileAndTheNextFlushTriesAgain) {
    store::setInt("count", 1);
    store::flush();
    const std::string before = data_.read(store::kFileName);

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Four bytes are fewer than the store's file needs, so the write fails part of the way. Only
    // the soft limit is lowered, as a process without privileges could not raise the hard one
    // again.
    const rlimit full{.rlim_cur = 4, .rlim_max = roomy.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default; when it is ignored, the
    // write returns an error instead.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store::setInt("count", 2);
    store::flush();
    // The limit holds for every file this process writes, so it is lifted before the expectations
    // can print anything.
    setrlimit(RLIMIT_FSIZE, &roomy);
    signal(SIGXFSZ, handler);

    EXPECT_THAT(recorder_.logLines(), ElementsAre(HasSubstr("progress.json")));
    EXPECT_EQ(data_.read(store::kFileName), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(data_.path()), {}), 1) << "a draft was left behind";
    // Nothing is set again after the failure. Reading 2 shows that the change stayed pending and
    // was saved on closing.
    reopen();
    EXPECT_EQ(store::getInt("count"), 2);
}

TEST_F(Storage, PlayGoesOnWhenTheFolderCannotBeWrittenAndTheLogSaysWhyOnceUntilItCanBe) {
    // Each round sets a different value, so each flush has something to write and fails anew while
    // the folder is unusable. The value must still be readable from memory.
    const auto flushes = [](int count) {
        for (int value = 1; value <= count; ++value) {
            store::setInt("count", value);
            store::flush();
        }
        EXPECT_EQ(store::getInt("count"), count);
    };
    data_.write("file", "");
    // The link's target does not exist yet. Making the folder "link" therefore fails because the
    // link itself is there, which gives the second reason below.
    fs::create_directory_symlink(data_.path() / "nowhere", data_.path() / "link");
    const struct {
        std::string folder;
        const char* reason;
    } cases[] = {{"file/folder", "Not a directory"}, {"link/folder", "cannot make its folder: File exists"}};
    for (const auto& [folder, reason] : cases) {
        recorder_.clear();
        files::setWritableFolder(data_.path() / folder);
        reopen();
        flushes(3);
        EXPECT_THAT(recorder_.logLines(),
                    ElementsAre(AllOf(HasSubstr(folder + "/progress.json: "), HasSubstr(reason))));
    }

    // With the target made, the link works and the flushes succeed; removing it makes them fail
    // again. The log was last cleared before the second case, so two lines mean one for that case
    // and one for the failures after the success.
    fs::create_directory(data_.path() / "nowhere");
    flushes(2);
    fs::remove_all(data_.path() / "nowhere");
    flushes(2);
    EXPECT_EQ(recorder_.logLines().size(), 2u);
}

// One end of a pipe for each process: each waits, without a clock, until the other says it has done its step.
class Handshake {
public:
    // Must be built before the fork, so that both processes hold the ends of the same two pipes.
    Handshake() {
        EXPECT_EQ(pipe(toOther_), 0);
        EXPECT_EQ(pipe(toThis_), 0);
    }
    ~Handshake() {
        for (const int end : {toOther_[0], toOther_[1], toThis_[0], toThis_[1]}) close(end);
    }
    void tellOther() const { tell(toOther_[1]); }
    bool heardFromOther() const { return heard(toThis_[0]); }
    void tellThis() const { tell(toThis_[1]); }  // from the other process
    bool heardFromThis() const { return heard(toOther_[0]); }

private:
    // Only the arrival of the byte counts, not its value. A process that cannot send it leaves at
    // once with status 3.
    static void tell(int end) {
        const char done = 1;
        if (write(end, &done, 1) != 1) _exit(3);
    }
    // Blocks until a byte arrives. One sent earlier waits in the pipe, so it does not matter which
    // side gets to its step first.
    static bool heard(int end) {
        char done = 0;
        return read(end, &done, 1) == 1;
    }

    // Index 0 is the reading end and 1 the writing end. tellOther() pairs with heardFromThis()
    // over this pipe, and tellThis() with heardFromOther() over the next.
    int toOther_[2] = {-1, -1};
    int toThis_[2] = {-1, -1};
};

// Runs `play` as a second game, in a process of its own with a store of its own on the same folder, and gives its
// exit status: 0 when all that it checked held.
template <typename Play>
pid_t startOtherGame(Play play) {
    const pid_t other = fork();
    if (other == 0) {
        // The fork copies the parent's open store. Closing and opening makes the child start from
        // the file; the tests have flushed or set nothing before the fork, so the copy has nothing
        // pending to write.
        store::close();
        store::open();
        const bool held = play();
        store::close();
        // Leaves without running the destructors and exit handlers copied from the parent, whose
        // folders are still in use.
        _exit(held ? 0 : 1);
    }
    return other;
}

// Gives the raw wait status, which is 0 only after a normal exit with code 0. It stays -1 if the
// wait fails, so a comparison with 0 covers a signal and a failed wait too.
int endOf(pid_t other) {
    int status = -1;
    waitpid(other, &status, 0);
    return status;
}

TEST_F(Storage, TwoGamesOnOneFolderUndoNothingThatTheOtherSaved) {
    store::setInt("Connect_Dot", 2);
    store::setInt("Puzzal", 1);
    store::flush();

    const Handshake handshake;
    const pid_t other = startOtherGame([&handshake] {
        store::setInt("Connect_Dot", 7);
        store::flush();
        handshake.tellThis();
        if (!handshake.heardFromThis()) return false;
        // This game opened its store when the value was 1 and has not opened it again, so 3 must
        // come from the other's later save.
        const bool seesPuzzle = store::getInt("Puzzal") == 3;
        store::setBool("isMainScreen", true);  // saved without a flush: the store flushes it when it closes
        return seesPuzzle;
    });
    ASSERT_TRUE(handshake.heardFromOther());
    store::setInt("Puzzal", 3);
    store::flush();
    // The same in the other direction: this store last set 2, and its save of another value must
    // neither undo the 7 nor hide it.
    EXPECT_EQ(store::getInt("Connect_Dot"), 7);
    handshake.tellOther();
    EXPECT_EQ(endOf(other), 0) << "the other game did not read the puzzle's animal that this one saved";

    store::setInt("Spot_Diffrent", 4);
    reopen();
    EXPECT_EQ(store::getInt("Connect_Dot"), 7);
    EXPECT_EQ(store::getInt("Puzzal"), 3);
    EXPECT_EQ(store::getInt("Spot_Diffrent"), 4);
    EXPECT_TRUE(store::getBool("isMainScreen"));
    EXPECT_THAT(recorder_.logLines(), IsEmpty());
}

// As every launch writes the ten first-visit marks, whether or not they already hold their value.
TEST_F(Storage, AValueSetAgainDoesNotUndoWhatAnotherGameSavesLater) {
    store::setBool("IsCategory_5", false);
    store::flush();
    // Setting the value it already has must not count as a change. If it stayed pending, the flush
    // after the other game's save would put false back over true.
    store::setBool("IsCategory_5", false);
    store::flush();
    const pid_t other = startOtherGame([] {
        store::setBool("IsCategory_5", true);
        return true;
    });
    ASSERT_EQ(endOf(other), 0);
    store::setInt("Puzzal", 2);
    store::flush();
    reopen();
    EXPECT_TRUE(store::getBool("IsCategory_5"));
}

TEST_F(Storage, TwoGamesSavingAtTheSameTimeLoseNoSave) {
    constexpr int kSaves = 100;
    // The game's name begins each key, as in "this1" and "other1", so the two never set the same
    // value. A save that wrote only its own process's values would drop the other's.
    const auto save = [](const char* game) {
        for (int value = 1; value <= kSaves; ++value) {
            store::setInt(game + std::to_string(value), value);
            store::flush();
        }
    };
    const Handshake handshake;
    const pid_t other = startOtherGame([&] {
        // Sent once the child's store is open, so that the two loops overlap rather than run one
        // after the other.
        handshake.tellThis();
        save("other");
        return true;
    });
    ASSERT_TRUE(handshake.heardFromOther());
    save("this");
    ASSERT_EQ(endOf(other), 0);

    reopen();
    for (const char* game : {"this", "other"}) {
        for (int value = 1; value <= kSaves; ++value) EXPECT_EQ(store::getInt(game + std::to_string(value)), value);
    }
}

// As a game stopped in the middle of a save would, for longer than a save may wait.
TEST_F(Storage, AFolderHeldTooLongByAnotherGameDelaysTheSaveAndLosesNothing) {
    store::setInt("count", 1);
    store::flush();
    const Handshake handshake;
    const pid_t other = fork();
    if (other == 0) {
        // The child does not touch the store. Its lock on the folder lasts until the process ends,
        // as nothing else has this descriptor open.
        const int folder = open(data_.path().c_str(), O_RDONLY | O_DIRECTORY);
        if (flock(folder, LOCK_EX) != 0) _exit(1);
        handshake.tellThis();
        _exit(handshake.heardFromThis() ? 0 : 1);
    }
    ASSERT_TRUE(handshake.heardFromOther());
    store::setInt("count", 2);
    store::flush();
    EXPECT_THAT(recorder_.logLines(),
                ElementsAre(AllOf(HasSubstr("progress.json: "), HasSubstr("another program has held its folder"))));
    EXPECT_EQ(store::getInt("count"), 2);
    // The whole text is compared, so this also fixes the layout: two spaces of indent and a
    // newline at the end.
    EXPECT_EQ(data_.read(store::kFileName), "{\n  \"count\": 1\n}\n");
    handshake.tellOther();
    // Waiting for the child to end makes sure that its lock is gone before the next flush.
    ASSERT_EQ(endOf(other), 0);

    // No value is set in between, so this flush has to save the change that the delayed one kept.
    store::flush();
    EXPECT_EQ(data_.read(store::kFileName), "{\n  \"count\": 2\n}\n");
}

// Without a writable folder a bare file name would lead into the current folder, whatever lies there.
TEST_F(Storage, WithoutAWritableFolderNothingIsSavedOrReadInTheCurrentFolder) {
    const support::TemporaryFolder current;
    current.write(store::kFileName, "{\"count\": 5}");
    current.write("Image_Save.png", "left by someone");
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process. Results are kept in variables and the
    // folder is put back before anything is expected.
    fs::current_path(current.path());
    files::setWritableFolder("");
    files::setSearchPaths({files::writableFolder()});
    reopen();
    const int count = store::getInt("count", 1);
    store::setInt("count", 2);
    store::flush();
    const bool pictureSaved = files::writeAtomically(files::writableFolder() / "Saved.png", "picture");
    const std::optional<std::string> found = files::read("Image_Save.png");
    // Closes while the current folder is still the planted one, so a stray save on closing would
    // show in its contents.
    store::close();
    fs::current_path(before);

    EXPECT_EQ(count, 1);
    EXPECT_FALSE(pictureSaved);
    EXPECT_EQ(found, std::nullopt);
    EXPECT_EQ(current.read(store::kFileName), "{\"count\": 5}");
    EXPECT_EQ(std::distance(fs::directory_iterator(current.path()), {}), 2);
}

TEST_F(Storage, OpeningClearsAwayOnlyTheDraftsOfProcessesThatAreGone) {
    // The number in a draft's name is that of the process writing it. Linux gives none above
    // 4194304, so this one cannot be running.
    const std::string abandoned = "progress.json.2000000000.tmp";
    // The parent process is alive, so its draft may still be in use; the other name does not
    // belong to the store at all.
    const std::string kept[] = {"progress.json." + std::to_string(::getppid()) + ".tmp", "notes.2000000000.tmp"};
    for (const std::string& name : {abandoned, kept[0], kept[1]}) data_.write(name, "{");
    reopen();
    EXPECT_FALSE(fs::exists(data_.path() / abandoned));
    for (const std::string& name : kept) EXPECT_EQ(data_.read(name), "{") << name;
}

TEST_F(Storage, KilledWhileWritingItHoldsTheOldValuesOrTheNewAndLosesNoFinishedFlush) {
    // Both values change together, so a file that holds two different numbers would be half of one
    // save and half of another.
    const auto save = [](int value) {
        store::setInt("first", value);
        store::setInt("second", value);
        store::flush();
    };
    save(1);
    for (int round = 0; round < 20; ++round) {
        int flushed[2];
        ASSERT_EQ(pipe(flushed), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int value = store::getInt("first") + 1;; ++value) {
                save(value);
                // Reported only after the flush has returned, so each number in the pipe stands
                // for a finished save.
                if (write(flushed[1], &value, sizeof value) != sizeof value) _exit(1);
            }
        }
        // With this copy open, the reading loop below would not see the end of the pipe once the
        // writer is dead.
        close(flushed[1]);
        // Waits from 0 to 4750 microseconds, so that the kills fall at different moments of a
        // save.
        usleep(250 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // The starting point if the writer was killed before it reported anything.
        int lastFlushed = store::getInt("first");
        for (int value = 0; read(flushed[0], &value, sizeof value) == sizeof value;) lastFlushed = value;
        close(flushed[0]);

        reopen();
        // The file may be ahead of the last report, since the kill can fall between the flush and
        // the write to the pipe.
        EXPECT_GE(store::getInt("first"), lastFlushed);
        EXPECT_EQ(store::getInt("first"), store::getInt("second"));
    }
}

}  // namespace
}  // namespace engine
