/*
 * Moves one finger over a headless game and times the frames this causes. Each gesture is built
 * from press, moveTo and lift, which go through timeFrame: it runs one step, draws the result and
 * adds four figures to samples the caller owns. finger_ carries the place from one step to the
 * next.
 */
#include "bench/Player.h"

#include <GLES2/gl2.h>

#include "engine/app/Director.h"

namespace bench {
namespace {

using engine::Vec2;

constexpr float kFingerStep = 14;  // units in a frame: across the screen in little more than a second
constexpr float kRubSpacing = 40;

// glFinish blocks until the driver is done; without it the clock could stop while drawing was
// still queued.
void drawFrame() {
    engine::director().draw();
    glFinish();
}

}  // namespace

double timeOpening(support::HeadlessGame& game, std::string_view scene, int animal) {
    game.open(scene == "MainScreen" ? "LevelScreen" : "MainScreen");
    drawFrame();
    game.recorder().clear();

    const Stopwatch stopwatch;
    game.open(scene, animal);
    drawFrame();
    return stopwatch.milliseconds();
}

void Player::wait(float seconds) {
    for (long left = std::lround(seconds * support::kFramesPerSecond); left > 0; --left) {
        timeFrame([&] { game_.frame(); });
    }
}

void Player::press(Vec2 point) {
    finger_ = point;
    timeFrame([&] { game_.down(0, finger_); });
}

void Player::moveTo(Vec2 goal) {
    // Exact comparison ends the loop because the last step assigns the goal itself: 30 units are
    // covered in steps of 14, 14 and 2.
    while (finger_ != goal) {
        const float left = distance(finger_, goal);
        finger_ = left <= kFingerStep ? goal : lerp(finger_, goal, kFingerStep / left);
        timeFrame([&] { game_.move(0, finger_); });
    }
}

void Player::lift() {
    timeFrame([&] { game_.up(0, finger_); });
}

// Needs at least one point; the first costs no move, because the finger is already there.
void Player::stroke(std::span<const Vec2> points) {
    press(points.front());
    for (const Vec2 point : points) moveTo(point);
    lift();
}

void Player::rub(Vec2 tool, const engine::Rect& area) {
    press(tool);
    for (int row = 0; row * kRubSpacing <= area.height; ++row) {
        moveTo({row % 2 == 0 ? area.x : area.right(), area.top() - row * kRubSpacing});
    }
    lift();
}

void Player::timeFrame(const std::function<void()>& step) {
    engine::renderer::takeDrawCallCount();
    const Stopwatch stopwatch;
    step();
    const double work = stopwatch.milliseconds();
    drawFrame();
    const double whole = stopwatch.milliseconds();

    samples_.work.add(work);
    samples_.drawing.add(whole - work);
    samples_.whole.add(whole);
    samples_.drawCalls.add(engine::renderer::takeDrawCallCount());
}

}  // namespace bench
