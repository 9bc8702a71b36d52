#include "engine/base/Worker.h"

#include <future>

namespace engine {

void Worker::post(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    posted_.notify_one();
}

void Worker::finish() {
    const auto done = std::make_shared<std::promise<void>>();
    const std::future<void> isDone = done->get_future();
    post([done] { done->set_value(); });
    isDone.wait();
}

void Worker::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (posted_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine
