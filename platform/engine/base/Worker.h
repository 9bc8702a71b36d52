// A thread that does the jobs it is given, one after another, and sleeps when there are none.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class Worker {
public:
    void post(std::function<void()> job);
    // Returns when all that was posted is done.
    void finish();

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> jobs_;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};  // last, so that it ends first
};

}  // namespace engine
