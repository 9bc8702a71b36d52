#include <gmock/gmock.h>

#include <atomic>
#include <numeric>

#include "engine/base/Worker.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Worker, OneThreadDoesTheJobsInTheOrderGiven) {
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

}  // namespace
}  // namespace engine
