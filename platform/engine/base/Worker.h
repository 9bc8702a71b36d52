// Threads that do the jobs they are given, in the order given, and sleep when there are none.
// It starts as many of them as the system lets it; with none, each job is done at once by the thread that posts it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Worker {
public:
    explicit Worker(int wanted = 1);

    void post(std::function<void()> job);
    // Returns when all that was posted is done.
    void finish();

    int threads() const { return static_cast<int>(threads_.size()); }
    // Why fewer threads started than were asked for; empty when all did.
    const std::string& shortfall() const { return shortfall_; }

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::condition_variable_any done_;
    std::deque<std::function<void()>> jobs_;
    int busy_ = 0;
    std::string shortfall_;
    std::vector<std::jthread> threads_;  // last, so that they end first
};

}  // namespace engine
