// Three-year-olds trace every letter, each stroke up to five times, as their fingers let them: slowly and in fits,
// swaying, trembling, or coming down beside the start; the shakiest are slow and halting too. Each child is seeded, so
// a run is the same every time.
#include <iomanip>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include "support/GameTest.h"
#include "tracing/CapitalLetters.h"
#include "tracing/SmallLetters.h"
#include "tracing/StrokePath.h"

namespace {

using namespace engine;
using namespace support;

constexpr int kTriesOfAStroke = 5;
constexpr float kSecondsPerMove = 1.0f / kFramesPerSecond;  // a finger makes one move a frame
constexpr float kOverrun = 15;                              // units past the stroke's end before the child lifts
constexpr float kSettling = 60;  // units along in which a finger that came down beside the stroke comes onto it

struct Hand {
    const char* name;
    float unitsPerSecond;      // on average
    float halting = 0;         // 1 for a finger that comes to rest once a second, 0 for a steady one
    float tremble = 0;         // units: each move lands this far at most from where the finger means to be
    float wobble = 0;          // units to either side, and up and down, in a slow sway
    float nearestLanding = 0;  // units to the right of the stroke's first point, where the finger comes down
    float farthestLanding = 0;
    int tries = 6;             // of each letter
    float leastShare = 0.97f;  // of the tries, finished
    int leastFinished = 5;     // tries of each letter
};

const Hand kHands[] = {
    {.name = "careful", .unitsPerSecond = 200, .tries = 1, .leastShare = 1, .leastFinished = 1},  // the same each time
    {.name = "slow", .unitsPerSecond = 48, .halting = 1, .tremble = 0.5f},
    {.name = "wobbly", .unitsPerSecond = 70, .tremble = 0.5f, .wobble = 12},
    {.name = "trembling", .unitsPerSecond = 100, .tremble = 2},
    {.name = "landing beside", .unitsPerSecond = 150, .tremble = 0.5f, .nearestLanding = 10, .farthestLanding = 16},
    {.name = "shaky", .unitsPerSecond = 48, .halting = 1, .tremble = 4},
    {.name = "very shaky", .unitsPerSecond = 48, .halting = 1, .tremble = 6, .leastShare = 0.9f, .leastFinished = 4},
};

void PrintTo(const Hand& hand, std::ostream* out) {
    *out << hand.name;
}

// A stroke's points as one line, walked by length. Where segments do not meet, the finger goes straight across.
class Track {
public:
    explicit Track(StrokePath points) : points_(std::move(points)) {
        lengths_.push_back(0);
        for (std::size_t i = 1; i < points_.size(); ++i) {
            lengths_.push_back(lengths_.back() + distance(points_[i - 1], points_[i]));
        }
    }

    float length() const { return lengths_.back(); }

    // Past the end it runs on in the last direction.
    Vec2 at(float along) const {
        const auto next = std::ranges::upper_bound(lengths_, std::min(along, length()));
        std::size_t i = std::clamp<std::size_t>(next - lengths_.begin(), 1, points_.size() - 1);
        while (i > 1 && lengths_[i] == lengths_[i - 1]) --i;
        const Vec2 step = points_[i] - points_[i - 1];
        const float stepLength = std::max(step.length(), 1e-3f);
        return points_[i - 1] + step * ((along - lengths_[i - 1]) / stepLength);
    }

private:
    StrokePath points_;
    std::vector<float> lengths_;
};

class Child {
public:
    Child(const Hand& hand, std::uint32_t seed) : hand_(hand), dice_(seed) {}

    float between(float least, float most) { return std::uniform_real_distribution<float>(least, most)(dice_); }

    // To the right, a little above or below: the finger hides the spot that it is aimed at.
    Vec2 landingOffset() {
        if (hand_.farthestLanding == 0) return {};
        const float angle = between(-kTurn / 18, kTurn / 18);
        return Vec2{std::cos(angle), std::sin(angle)} * between(hand_.nearestLanding, hand_.farthestLanding);
    }

    float speedAt(float seconds, float phase) const {
        return hand_.unitsPerSecond * (1 - hand_.halting * std::cos(kTurn * seconds + phase));
    }

    Vec2 wobbleAt(float seconds, float phase) const {
        return Vec2{std::sin(kTurn * seconds / 1.1f + phase), std::sin(kTurn * seconds / 1.7f + 2 * phase)} *
               hand_.wobble;
    }

    Vec2 shake() {
        if (hand_.tremble == 0) return {};
        const float angle = between(0, kTurn);
        return Vec2{std::cos(angle), std::sin(angle)} * (hand_.tremble * std::sqrt(between(0, 1)));
    }

private:
    static constexpr float kTurn = 2 * std::numbers::pi_v<float>;

    const Hand& hand_;
    std::mt19937 dice_;
};

class UnsteadyFinger : public GameTest, public testing::WithParamInterface<std::tuple<Hand, char>> {
public:
    static bool isCapital(char letter) { return letter < 'a'; }
    static std::span<const Stroke> strokesOf(char letter) {
        const auto number = std::size_t(letter - (isCapital(letter) ? 'A' : 'a'));
        return (isCapital(letter) ? kCapitalLetters : kSmallLetters)[number].usedStrokes();
    }

    // How often a stroke had to be begun again; empty if one was not finished in five tries.
    std::optional<int> traceLetter(char letter, Child& child) {
        open(isCapital(letter) ? "AlphabatTracing" : "SmallTracing", letter - (isCapital(letter) ? 'A' : 'a') + 1);
        wait(2.5f);  // until the dots have landed
        heardUpTo_ = 0;
        eater_ = &eaterOnScreen();
        int again = 0;
        for (const Stroke& stroke : strokesOf(letter)) {
            const Track track(pathOf(stroke));
            for (int tries = 1; !traceStroke(track, child); ++tries, ++again) {
                if (tries == kTriesOfAStroke) return {};
                wait(0.5f);
            }
            wait(0.8f);  // for the next stroke to be offered
        }
        return again;
    }

private:
    static Sprite& eaterOnScreen() {
        for (Sprite* each : nodesOfType<Sprite>()) {
            if (each->picture().ends_with("_2.png") && each->picture().starts_with("Eat_Obj")) return *each;
        }
        throw std::runtime_error("no eater");
    }

    // Whether the stroke was finished before the finger was lifted.
    bool traceStroke(const Track& track, Child& child) {
        const Vec2 landed = child.landingOffset();
        const float phase = child.between(0, 7);
        Vec2 finger = track.at(0) + landed;
        down(0, finger);
        float seconds = 0;
        for (float along = 0; along < track.length() + kOverrun && isTracing();) {
            along += child.speedAt(seconds, phase) * kSecondsPerMove;
            seconds += kSecondsPerMove;
            finger = track.at(along) + landed * std::max(0.0f, 1 - along / kSettling) + child.wobbleAt(seconds, phase) +
                     child.shake();
            move(0, finger);
            if (heard("test2.mp3")) {
                up(0, finger);
                return true;
            }
        }
        up(0, finger);
        return false;
    }

    bool isTracing() const { return eater_->hasRunningActions(); }  // it chews only while a stroke is traced

    // Only what was heard since the last question.
    bool heard(std::string_view file) {
        const std::vector<Event>& events = recorder().events();
        bool found = false;
        for (; heardUpTo_ < events.size(); ++heardUpTo_) {
            found = found || (events[heardUpTo_].kind == EventKind::Sound && events[heardUpTo_].detail == file);
        }
        return found;
    }

    Sprite* eater_ = nullptr;
    std::size_t heardUpTo_ = 0;
};

TEST_P(UnsteadyFinger, FinishesNearlyEveryLetter) {
    const Hand& hand = std::get<0>(GetParam());
    const char first = std::get<1>(GetParam());
    int finished = 0;
    int smoothly = 0;  // without beginning a stroke again
    int leastFinished = hand.tries;
    std::ostringstream hardest;
    for (char letter = first; letter < first + 26; ++letter) {
        int finishedTries = 0;
        for (int attempt = 0; attempt < hand.tries; ++attempt) {
            Child child(hand, std::uint32_t(letter) * 6 + std::uint32_t(attempt));  // a seed of its own for each try
            const std::optional<int> again = traceLetter(letter, child);
            finishedTries += again.has_value();
            smoothly += again == 0;
        }
        finished += finishedTries;
        leastFinished = std::min(leastFinished, finishedTries);
        if (finishedTries < hand.tries) hardest << " " << letter << " " << finishedTries << "/" << hand.tries;
    }

    const auto percent = [&](int count) { return 100.0 * count / (26 * hand.tries); };
    std::ostringstream row;
    row << "| " << hand.name << " | " << (isCapital(first) ? "capital" : "small") << std::fixed << std::setprecision(1)
        << " | " << percent(finished) << " % | " << percent(smoothly) << " % |" << hardest.str() << " |";
    std::cout << row.str() << "\n";
    EXPECT_GE(percent(finished), 100 * hand.leastShare) << row.str();
    EXPECT_GE(leastFinished, hand.leastFinished) << row.str();
}

INSTANTIATE_TEST_SUITE_P(Hands, UnsteadyFinger, testing::Combine(testing::ValuesIn(kHands), testing::Values('A', 'a')),
                         [](const testing::TestParamInfo<std::tuple<Hand, char>>& each) {
                             std::string name = std::get<0>(each.param).name;
                             std::erase(name, ' ');
                             return name + (std::get<1>(each.param) == 'A' ? "Capitals" : "SmallLetters");
                         });

}  // namespace
