/*
 * Turns the words for one channel into a Gesture and works out its value at any fraction of the
 * whole run. Gesture::parse settles on one of three forms: spans that are on or off, a repeating
 * rhythm, or a curve through keys. Percentages become times from 0 to 1 within a beat, and
 * Gesture::value relies on the order and ranges that the parsing enforces.
 */
#include "bake/rig/Gesture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "bake/core/Words.h"

namespace bake {
namespace {

using Words = std::span<const std::string>;
using Shape = Gesture::Shape;

constexpr double kPercent = 0.01;
constexpr double kSettlingCycles = 0.3;

const std::map<std::string, Channel> kChannels = {
    {"turn", Channel::Turn}, {"forward", Channel::Forward}, {"up", Channel::Up},         {"wide", Channel::Wide},
    {"tall", Channel::Tall}, {"size", Channel::Size},       {"squash", Channel::Squash}, {"fade", Channel::Fade},
    {"show", Channel::Show}, {"hide", Channel::Hide}};
const std::map<std::string, Shape> kRhythms = {{"wave", Shape::Wave}, {"hop", Shape::Hop}, {"lift", Shape::Lift}};

std::pair<double, double> pairOf(const std::string& word, char separator) {
    const auto at = word.find(separator);
    if (at == std::string::npos) throw std::runtime_error("expected a '" + std::string{separator} + "' in " + word);
    return {numberOf(word.substr(0, at)), numberOf(word.substr(at + 1))};
}

Gesture::Span spanOf(const std::string& word) {
    const auto [from, to] = pairOf(word, '-');
    if (from >= to || to > 100) throw std::runtime_error(word + " is not a span within 0-100");
    return {from * kPercent, to * kPercent};
}

// A key's time may be a span, which holds the value.
std::vector<Gesture::Key> keysOf(Words words) {
    std::vector<Gesture::Key> keys;
    const auto add = [&](double time, double value) {
        // The first key may stand at 0, but each later one must come strictly after the last, or
        // throughKeys and slopeAt would divide by a length of 0.
        const bool rises = keys.empty() ? time >= 0 : time > keys.back().time;
        if (!rises || time > 1) throw std::runtime_error("key times must rise from 0 to 100");
        keys.push_back({time, value});
    };
    for (const std::string& word : words) {
        const auto colon = word.find(':');
        if (colon == std::string::npos) throw std::runtime_error("expected TIME:VALUE, not " + word);
        const std::string time = word.substr(0, colon);
        const double value = numberOf(word.substr(colon + 1));
        if (time.find('-') == std::string::npos) {
            add(numberOf(time) * kPercent, value);
        } else {
            add(spanOf(time).from, value);
            add(spanOf(time).to, value);
        }
    }
    // A missing end gets a key of value 0, so 50:10 alone becomes 0, 10, 0 at times 0, 0.5 and 1.
    // At least two keys result, as throughKeys needs.
    if (keys.front().time > 0) keys.insert(keys.begin(), {0, 0});
    if (keys.back().time < 1) keys.push_back({1, 0});
    return keys;
}

void readRhythm(Words words, Gesture& gesture) {
    if (words.size() < 2) throw std::runtime_error("expected an amount after " + words[0]);
    gesture.shape = kRhythms.at(words[0]);
    gesture.amount = numberOf(words[1]);
    for (size_t index = 2; index < words.size(); ++index) {
        if (words[index].starts_with('x')) {
            gesture.cycles = numberOf(words[index].substr(1));
        } else if (words[index] == "lag" && index + 1 < words.size()) {
            // The lag counts in cycles, not percent. A last word "lag" with no number after it
            // falls through to spanOf, which throws.
            gesture.lag = numberOf(words[++index]);
        } else {
            gesture.window = spanOf(words[index]);
        }
    }
    if (gesture.cycles <= 0) throw std::runtime_error("the number of cycles must be above 0");
}

// Flat at a turning point, so the curve never overshoots a key.
double slopeAt(const std::vector<Gesture::Key>& keys, size_t index) {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const auto slope = [&](size_t to) {
        return (keys[to].value - keys[to - 1].value) / (keys[to].time - keys[to - 1].time);
    };
    const double before = slope(index);
    const double after = slope(index + 1);
    // The harmonic mean leans to the gentler side: slopes of 2 and 6 give 3.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

double throughKeys(const std::vector<Gesture::Key>& keys, double time) {
    size_t next = 1;
    while (next + 1 < keys.size() && keys[next].time < time) ++next;
    const double length = keys[next].time - keys[next - 1].time;
    const double t = (time - keys[next - 1].time) / length;
    // A cubic Hermite curve. The slopes are per unit of time while t runs from 0 to 1 between two
    // keys, hence the factor of length. With both slopes 0 it is a plain ease, halfway at t = 0.5.
    return std::lerp(keys[next - 1].value, keys[next].value, t * t * (3 - 2 * t)) +
           length * t * (1 - t) * ((1 - t) * slopeAt(keys, next - 1) - t * slopeAt(keys, next));
}

double pulse(Shape shape, double cycles) {
    // Floor, unlike fmod, also wraps what a lag makes negative: -0.25 becomes 0.75.
    const double within = cycles - std::floor(cycles);
    const double sine = std::sin(2 * std::numbers::pi * within);
    if (shape == Shape::Hop) return 4 * within * (1 - within);
    return shape == Shape::Lift ? std::max(sine, 0.0) : sine;
}

// A lagging rhythm would begin and end in mid-swing, so it is eased out of rest and back into it.
double rhythm(const Gesture& gesture, double done, double total) {
    if (done <= 0 || done >= total) return 0;
    const auto at = [&](double cycles) { return pulse(gesture.shape, cycles - gesture.lag); };
    // Falls from 1 at an end of the run to 0 at most 0.3 cycles away. The cap of half the run
    // keeps the two corrections from overlapping. A wave with a lag of 0.25 starts at -1, and
    // taking that away in full there gives 0.
    const auto nearness = [&](double distance) {
        const double t = std::max(1 - distance / std::min(kSettlingCycles, total / 2), 0.0);
        return t * t * (3 - 2 * t);
    };
    return gesture.amount * (at(done) - at(0) * nearness(done) - at(total) * nearness(total - done));
}

}  // namespace

Gesture Gesture::parse(Words words) {
    if (words.size() < 2 || !kChannels.contains(words[0])) throw std::runtime_error("expected PART CHANNEL VALUES");
    Gesture gesture;
    gesture.channel = kChannels.at(words[0]);
    const Words values = words.subspan(1);
    // Tested first, so it works for every channel: with no spans, the value is always 0.
    if (values[0] == "none") {
        gesture.shape = Shape::Spans;
    } else if (gesture.channel == Channel::Show || gesture.channel == Channel::Hide) {
        gesture.shape = Shape::Spans;
        for (const std::string& word : values) gesture.spans.push_back(spanOf(word));
    } else if (kRhythms.contains(values[0])) {
        readRhythm(values, gesture);
    } else {
        gesture.keys = keysOf(values);
    }
    return gesture;
}

double Gesture::value(double fraction, int beats) const {
    // The end of the run stays at time 1 instead of wrapping to 0. Before that, a fraction of 0.75
    // over 2 beats is time 0.5 of the second beat.
    const double time = fraction >= 1 ? 1 : std::fmod(fraction * beats, 1.0);
    if (shape == Shape::Keys) return gain * throughKeys(keys, time);
    if (shape == Shape::Spans) {
        return std::ranges::any_of(spans, [&](Span span) { return span.from <= time && time < span.to; });
    }
    // With the full window, all beats form one run, so the easing comes only at its start and end,
    // and 1.5 cycles over 2 beats flow on as 3.
    if (window.from == 0 && window.to == 1) return gain * rhythm(*this, fraction * beats * cycles, beats * cycles);
    // With a narrower window the rhythm starts afresh in each beat. For 20-60 and 2 cycles, time
    // 0.4 is 1 cycle in; outside the window rhythm gives 0.
    return gain * rhythm(*this, (time - window.from) / (window.to - window.from) * cycles, cycles);
}

}  // namespace bake
