// Repeated measurements of one quantity, and the stopwatch that takes most of them.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

class Samples {
public:
    void add(double value) { values_.insert(std::ranges::upper_bound(values_, value), value); }

    double median() const { return percentile(50); }
    double largest() const { return percentile(100); }
    double percentile(std::size_t percent) const {
        return values_.empty() ? 0 : values_[std::min(values_.size() * percent / 100, values_.size() - 1)];
    }

private:
    std::vector<double> values_;  // sorted
};

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

}  // namespace bench
