// What the fixtures add to a headless host: gestures, questions about what happened, and the rule that
// a test fails if any file or animation was missing. Use it as EngineTest or GameTest.
#pragma once

#include "engine/audio/Audio.h"
#include "support/HeadlessHost.h"
#include "support/Matchers.h"
#include "support/Search.h"

namespace support {

// One frame's pixels, asked for in design units.
struct Picture {
    engine::Bitmap bitmap;

    engine::Color at(engine::Vec2 point) const {
        const engine::Size design = engine::director().winSize();
        const auto pixel = [](float share, int count) { return std::clamp(int(share * count), 0, count - 1); };
        return bitmap.at(pixel(point.x / design.width, bitmap.width),
                         bitmap.height - 1 - pixel(point.y / design.height, bitmap.height));
    }
};

template <std::derived_from<HeadlessHost> Host>
class HostedTest : public testing::Test, public Host {
public:
    using Vec2 = engine::Vec2;
    using Host::tap;

    static constexpr int kDragMoves = 10;

    explicit HostedTest(HostOptions hostOptions) : Host(std::move(hostOptions)) {}

    // Gestures. A finger makes one move a frame.

    void tap(const engine::Node& node) { tap(middleOf(node)); }

    // Moves a finger that is already down.
    void slide(int finger, Vec2 from, Vec2 to, int moves = kDragMoves) {
        for (int i = 1; i <= moves; ++i) this->move(finger, engine::lerp(from, to, float(i) / moves));
    }

    void drag(Vec2 from, Vec2 to, int moves = kDragMoves) { stroke({from, to}, moves); }

    // Down on the first point, through the others, and up on the last.
    void stroke(const std::vector<Vec2>& points, int movesPerLeg = 1) {
        this->down(0, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) slide(0, points[i - 1], points[i], movesPerLeg);
        this->up(0, points.back());
    }

    // Wiggles a finger that is already down.
    void rub(int finger, Vec2 point, int moves, Vec2 swing = {3, 0}) {
        for (int i = 0; i < moves; ++i) this->move(finger, i % 2 ? point - swing : point + swing);
    }

    // Runs frames until the condition holds. False if the time ran out first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 30) {
        for (const double end = this->now() + seconds; !condition(); this->frame()) {
            if (this->now() >= end) return false;
        }
        return true;
    }

    // What happened since the start, or since `forgetEvents`.

    Names events() { return this->recorder().texts(); }  // as replay prints them, without the time
    Names sounds() { return this->recorder().details(engine::EventKind::Sound); }
    Names hostRequests() { return this->recorder().details(engine::EventKind::Host); }
    int timesPlayed(std::string_view file) { return static_cast<int>(std::ranges::count(sounds(), file)); }
    bool played(std::string_view file) { return timesPlayed(file) > 0; }
    void forgetEvents() { this->recorder().clear(); }

    // How things stand.

    static Names loops() { return engine::audio::soundingLoops(); }
    static std::string sceneName() { return engine::director().runningScene()->name(); }
    Picture picture() { return {this->shot()}; }

    // The test fails unless exactly the names given here were missing.
    void expectMissing(std::string name) { expectedMissing_.push_back(std::move(name)); }

protected:
    ~HostedTest() override {
        EXPECT_THAT(this->recorder().missing(), testing::UnorderedElementsAreArray(expectedMissing_))
            << "these files or animations were missing";
    }

private:
    Names expectedMissing_;
};

}  // namespace support
