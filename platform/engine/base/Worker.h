// Threads that do the jobs they are given, in the order given, and sleep when there are none.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Worker {
public:
    explicit Worker(int threads = 1);

    void post(std::function<void()> job);
    // Returns when all that was posted is done.
    void finish();

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::condition_variable_any done_;
    std::deque<std::function<void()>> jobs_;
    int busy_ = 0;
    std::vector<std::jthread> threads_;  // last, so that they end first
};

}  // namespace engine
