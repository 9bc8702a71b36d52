/*
 * Posts jobs to a worker and checks their order, that finish() waits for them, and that they still
 * run when no thread can be started.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <fstream>
#include <numeric>

#include "engine/base/Worker.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Worker, OneThreadDoesTheJobsInTheOrderGiven) {
    // Needs no lock: one thread adds to it, and it is read only after finish().
    std::vector<int> done;
    Worker worker;
    for (int job = 0; job < 20; ++job) worker.post([&done, job] { done.push_back(job); });
    worker.finish();
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(done, expected);
}

TEST(Worker, FinishWaitsForTheJobsOfEveryThread) {
    std::atomic<int> done = 0;
    Worker worker(4);
    for (int job = 0; job < 40; ++job) {
        worker.post([&done] {
            std::this_thread::sleep_for(1ms);
            ++done;
        });
    }
    worker.finish();
    EXPECT_EQ(done, 40);
}

std::uint64_t addressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in kB, hence the 1024. Without such a line the result is 0.
        if (line.starts_with("VmSize:")) return std::stoull(line.substr(7)) * 1024;
    }
    return 0;
}

// Run in a process of its own, where no thread has ended to leave its stack for the next.
void postWithoutRoomForAThread() {
    constexpr std::uint64_t kRoom = 2 << 20;  // less than a thread's stack
    // The limit is what is already in use plus 2 MiB, so mapping a new stack fails while small
    // allocations still fit.
    const rlimit tight{addressSpaceInUse() + kRoom, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &tight);
    Worker worker(4);
    std::vector<std::thread::id> doers;
    // The list is unguarded because the posting thread is expected to do all three jobs itself.
    for (int job = 0; job < 3; ++job) worker.post([&doers] { doers.push_back(std::this_thread::get_id()); });
    worker.finish();
    const bool isRight = worker.threads() == 0 && worker.shortfall().starts_with("cannot start a thread") &&
                         doers == std::vector(3, std::this_thread::get_id());
    std::exit(isRight ? 0 : 1);
}

TEST(WorkerDeathTest, WithoutRoomForAThreadTheThreadThatPostsDoesTheJobs) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer cannot work in an address space held this tight";
#endif
    // This style starts the test program afresh for the child instead of only forking it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(postWithoutRoomForAThread(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
