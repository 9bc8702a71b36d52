/*
 * Keeps a pair of dot sprites for each stroke and decides from their opacity whether a touch may
 * start one. Play_Effect() sends the dots to their places and offers the first. press() makes the
 * touched dot the active one, and offerAgain(), offerNext() and cheer() count from it. offerNext()
 * leaves ActiveDot alone; it changes when the offered dot is pressed.
 */
#include "tracing/TracingDots.h"

#include "frame/SceneKit.h"

using namespace engine;

namespace {

constexpr const char* kPinkDot = "pink_button.png";
constexpr const char* kBlueDot = "Blue_button.png";
constexpr int kDotZ = 80;
constexpr int kPuffZ = 1000;
constexpr int kPlacedTag = 5;
constexpr double kFlightSecondsPerUnit = 0.1 / 170;

// Opacities.
constexpr std::uint8_t kOffered = 255;
// One or two steps below 255 look the same on screen but fail the equality test in press().
constexpr std::uint8_t kPending = 254;
constexpr std::uint8_t kReached = 253;
constexpr std::uint8_t kFaintestToShake = 150;

Ref<Action> pulse(int longestPause) {
    // Drawn once per call: pulse(4) settles on 1, 2, 3 or 4 seconds and repeats with that same
    // pause.
    const auto pause = static_cast<float>(randomBelow(longestPause) + 1);
    return repeatForever(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1), delay(pause)));
}

Ref<Action> spin() {
    return repeatForever(rotateBy(3.6f, 360));
}

Ref<Action> popAndVanish() {
    return sequence(scaleTo(0.3f, 1.3f), scaleTo(0.3f, 1), fadeOut(0));
}

void startAfresh(Sprite* dot, std::initializer_list<Ref<Action>> actions) {
    dot->stopAllActions();
    for (const Ref<Action>& action : actions) dot->runAction(action);
}

void shakeIfSeen(Sprite* dot) {
    if (!dot->isVisible() || dot->opacity() < kFaintestToShake || dot->runningActionCount() > 1) return;
    dot->runAction(repeat(sequence(scaleTo(0.15f, 1.2f), scaleTo(0.15f, 1)), 2));
    audio::playEffect("false_tip.mp3");
}

}  // namespace

TracingDots::TracingDots(Node& layer, const LetterCase& letterCase, const Letter& letter)
    : layer_(layer), case_(letterCase) {
    for (const Stroke& stroke : letter.usedStrokes()) {
        DotPoints.insert(DotPoints.end(), {stroke.startDot, stroke.endDot});
    }
    while (DotSprites.size() < DotPoints.size()) {
        Sprite* added = DotSprites.emplace_back(addSprite(layer, kPinkDot, {}, kDotZ));
        added->setVisible(false);
        added->setOpacity(kPending);
    }
    for (const int number : letter.placedDots) {
        // A zero ends the list of dots that stand in place from the start.
        if (number == 0) break;
        dot(number)->setTag(kPlacedTag);
        dot(number)->setPosition(DotPoints[number - 1]);
    }
}

void TracingDots::Play_Effect() {
    float wait = 0.2f;
    int flights = 0;
    for (int number = 1; number <= count(); ++number) {
        if (dot(number)->tag() == kPlacedTag) continue;
        log::debug("Come %d %d", flights++, number);
        const Vec2 place = DotPoints[number - 1];
        const auto seconds = static_cast<float>(distance(dot(number)->position(), place) * kFlightSecondsPerUnit);
        dot(number)->runAction(sequence(delay(wait), spawn(easeBackOut(moveTo(seconds, place)), scaleTo(seconds, 1))));
        // The next flight starts halfway through this one: two flights of 340 units last 0.2 s
        // each and start at 0.2 and 0.3 s, and dot 1 is offered at 0.4 s.
        wait += seconds / 2;
    }
    dot(1)->runAction(sequence(delay(wait), fadeTo(0, kOffered), pulse(case_.longestFirstPause)));
}

bool TracingDots::press(Vec2 point) {
    bool starts = false;
    for (int number = 1; number <= count(); ++number) {
        // The search goes on past a dot that cannot start a stroke, since an end dot may lie on
        // its start dot.
        if (!isAt(dot(number), point)) continue;
        if (dot(number)->opacity() == kOffered) {
            take(number);
            starts = true;
        } else {
            shakeIfSeen(dot(number));
        }
    }
    return starts;
}

void TracingDots::take(int number) {
    ActiveDot = number;
    dot(number)->stopAllActions();
    dot(number)->setPosition(DotPoints[number - 1]);  // a letter's only flying dot can be caught before it has landed
    audio::playEffect("btn_tap.mp3");
    // With the other cheer the dot keeps opacity 255, so a new press can start the same stroke
    // until cheer() lowers it.
    if (!popsUp()) return;
    dot(number)->setTexture(kBlueDot);
    for (Sprite* each : DotSprites) each->runAction(fadeOut(1.2f));
}

void TracingDots::offerAgain(const Stroke& stroke) {
    Sprite* start = dot(ActiveDot);
    start->setTexture(kPinkDot);
    startAfresh(start, {pulse(2), fadeTo(0.2f, kOffered), spin()});

    Sprite* end = dot(ActiveDot + 1);
    if (stroke.onRestart == Stroke::EndDot::kWaits) {
        startAfresh(end, {sequence(scaleTo(0, 1), fadeTo(0.2f, kPending)), spin()});
    } else if (stroke.onRestart == Stroke::EndDot::kShrinks) {
        end->stopAllActions();
        end->setScale(0);
    }
}

void TracingDots::offerNext(const Stroke& next) {
    // ActiveDot is still the finished stroke's start dot: from 1 this offers dot 3 and readies dot
    // 4, so a next stroke must exist.
    startAfresh(dot(ActiveDot + 2), {fadeTo(0.1f, kOffered), pulse(4), spin()});
    if (next.onRestart != Stroke::EndDot::kWaits) return;  // its end dot lies on its start dot
    log::debug("Test");
    startAfresh(dot(ActiveDot + 3), {fadeTo(0, kPending), spin()});
}

void TracingDots::cheer() {
    Sprite* start = dot(ActiveDot);
    Sprite* end = dot(ActiveDot + 1);
    start->stopAllActions();
    start->setRotation(0);
    // Neither dot of the finished stroke may keep 255, or a touch could start the stroke again.
    start->setOpacity(kPending);
    end->setOpacity(kReached);

    if (popsUp()) {
        start->runAction(sequence(show(), popAndVanish()));
        end->setTexture(kBlueDot);
        startAfresh(end, {popAndVanish()});
    } else {
        addParticles(layer_, "Latter_complet.plist", end->position(), kPuffZ);
        end->runAction(fadeOut(0));
    }
}
