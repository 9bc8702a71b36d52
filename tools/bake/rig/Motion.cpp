/*
 * Reads motion text line by line into named moves and hands out finished copies of them. The
 * gesture lines after a "move" line wait in a pending list until the next such line or the end of
 * the text, and are then laid over what the move already had. Texts can be read in turn, later
 * ones adding to or replacing earlier lines. Gains and "like" are worked in when a move is asked
 * for, so they reflect everything read by then.
 */
#include "bake/rig/Motion.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "bake/core/Words.h"

namespace bake {
namespace {

constexpr double kLongestMove = 60;  // seconds

// A later line for a part's channel takes the place of all earlier ones.
void overlay(std::vector<Gesture>& earlier, const std::vector<Gesture>& later) {
    for (const Gesture& gesture : later) {
        std::erase_if(earlier,
                      [&](const Gesture& old) { return old.part == gesture.part && old.channel == gesture.channel; });
    }
    // The later lines are not compared with one another, so two of them on one channel both stay
    // and Move::value adds them up.
    earlier.insert(earlier.end(), later.begin(), later.end());
}

}  // namespace

double Move::value(const std::string& part, Channel channel, double fraction) const {
    double sum = 0;
    for (const Gesture& gesture : gestures) {
        if (gesture.channel == channel && gesture.part == part) sum += gesture.value(fraction, beats);
    }
    return sum;
}

void Motion::read(const std::string& text, const std::string& origin) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = wordsOf(line.substr(0, line.find('#')));
        try {
            if (!words.empty()) readLine(words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(origin + ": " + error.what() + ", in the line: " + line);
        }
    }
    closeMove();
}

Move Motion::move(const std::string& name) const {
    if (!moves_.contains(name)) throw std::runtime_error("there is no move called " + name);
    Move result = moves_.at(name);
    for (Gesture& gesture : result.gestures) {
        if (gains_.contains(gesture.part)) gesture.gain = gains_.at(gesture.part);
    }
    if (!result.like.empty()) {
        // The recursion ends because beginMove lets a move be like an earlier one only. The base
        // comes back with its own gains applied.
        std::vector<Gesture> base = move(result.like).gestures;
        overlay(base, result.gestures);
        result.gestures = std::move(base);
    }
    return result;
}

void Motion::readLine(const std::vector<std::string>& words) {
    if (words[0] == "move" && words.size() >= 2) return beginMove(words);
    if (words[0] == "gain" && words.size() == 3) {
        gains_[words[1]] = numberOf(words[2]);
        return;
    }
    if (!open_) throw std::runtime_error("expected \"move NAME\" or \"gain PART FACTOR\"");
    Gesture gesture = Gesture::parse(std::span(words).subspan(1));
    // "ears,tail" makes two gestures that differ in nothing but the part.
    std::istringstream parts(words[0]);
    while (std::getline(parts, gesture.part, ',')) pending_.push_back(gesture);
}

void Motion::beginMove(const std::vector<std::string>& words) {
    closeMove();
    const std::string& name = words[1];
    if (!moves_.contains(name)) names_.push_back(name);
    // Map nodes stay put, so the pointer holds while other moves are added. A move met before
    // keeps its length, beats and gestures unless the line changes them.
    open_ = &moves_[name];
    for (size_t index = 2; index < words.size(); ++index) {
        if (words[index] == "anew") {
            open_->gestures.clear();
            open_->like.clear();
        } else if (words[index] == "like" && index + 1 < words.size()) {
            open_->like = words[++index];
        } else if (words[index].starts_with('x')) {
            // "x3" gives 3 beats, "x0" is raised to 1, and a fraction is cut off.
            open_->beats = static_cast<int>(std::clamp(numberOf(words[index].substr(1)), 1.0, 100.0));
        } else {
            open_->seconds = numberOf(words[index]);
        }
    }
    if (open_->seconds <= 0 || open_->seconds > kLongestMove) throw std::runtime_error("the length is out of range");
    // An unknown name is found at end(), past the real entries, so it fails here just as a later
    // move or the move itself does.
    if (!open_->like.empty() && std::ranges::find(names_, open_->like) >= std::ranges::find(names_, name)) {
        throw std::runtime_error("a move can only be like an earlier one");
    }
}

void Motion::closeMove() {
    if (open_) overlay(open_->gestures, pending_);
    open_ = nullptr;
    pending_.clear();
}

}  // namespace bake
