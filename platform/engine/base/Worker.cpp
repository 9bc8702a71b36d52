/*
 * Runs jobs from a queue guarded by one mutex: post adds a job and wakes a thread, run takes it
 * out, and finish waits until nothing is queued or busy.
 */
#include "engine/base/Worker.h"

#include <system_error>

namespace engine {

Worker::Worker(int wanted) {
    threads_.reserve(wanted);
    try {
        while (threads() < wanted) threads_.emplace_back([this](const std::stop_token& stop) { run(stop); });
    } catch (const std::system_error& error) {
        shortfall_ = std::string("cannot start a thread: ") + error.what();
    }
}

void Worker::post(std::function<void()> job) {
    if (threads_.empty()) {
        job();
        return;
    }
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    posted_.notify_one();
}

void Worker::finish() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

void Worker::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait still returns true while jobs remain, so the queue is drained
    // before the thread ends.
    while (posted_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Counted before the lock goes, or finish could see an empty queue while this job still
        // runs.
        ++busy_;
        lock.unlock();
        job();
        lock.lock();
        if (--busy_ == 0 && jobs_.empty()) done_.notify_all();
    }
}

}  // namespace engine
