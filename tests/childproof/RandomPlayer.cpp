/*
 * Plays the game through touches, the back key and trips to the background, and throws at the
 * first broken rule. Input goes through act(), which counts it and then calls check(); wait()
 * draws frames and calls check() after each. check() reads the recorder's new events, and its
 * count of scene changes tells playCalmly() and step() that the ground has shifted under them.
 * Each finger holds the rest of its gesture in fingers_, and step() plays one point of it at a
 * time, so the gestures of several fingers can interleave.
 */
#include "childproof/RandomPlayer.h"

#include <stdexcept>

#include "frame/Arrow.h"
#include "frame/Setting_panel.h"
#include "support/Search.h"
#include "tracing/AnimalRoster.h"

namespace childproof {
namespace {

using namespace engine;
using support::kFramesPerSecond;
using support::nodesOfType;

// Events. Many times what the hardest game takes by luck, so only one that cannot be finished uses them up.
constexpr long kPatience = 300'000;
constexpr int kLongestLoopSeconds = 8;  // once no finger is down

// A scene must be in the catalogue under its own name before it may run, since what is found is
// used as it stands.
const CatalogScene& runningScene() {
    return *std::ranges::find(sceneCatalog(), director().runningScene()->name(), &CatalogScene::className);
}

bool isChooser(const CatalogScene& scene) {
    return scene.className.ends_with("Screen");
}

// A chooser is never finished, only left; the bath and the salon have no end.
bool isFinished() {
    // For a chooser the answer stays false, so playToTheEnd() goes on until another scene runs.
    // For the bath and the salon it is true from the start, so that loop is never entered.
    const CatalogScene& scene = runningScene();
    if (isChooser(scene)) return false;
    if (scene.category == kBath || scene.category == kHairSalon) return true;

    // In these two games the arrow's being shown says nothing about the end; only its running
    // actions do.
    const bool isArrowAlwaysOut = scene.category == kLetterCards || scene.category == kFeeding;
    const auto invites = [&](const Arrow* arrow) {
        return isArrowAlwaysOut ? arrow->hasRunningActions() : arrow->isShown();
    };
    return std::ranges::any_of(nodesOfType<Arrow>(), invites) ||
           std::ranges::any_of(nodesOfType<Setting_panel>(), &Setting_panel::hasInvitedToLeave);
}

// A game that keeps its animal counts on past the zebra when that picture is done.
bool isAnimalNoLegal() {
    const CatalogScene& scene = runningScene();
    // One past the zebra passes only while the store holds that same number under the scene's key.
    if (scene.savedAnimal && AnimalNo == kZebra + 1) return store::getInt(scene.savedAnimal->key) == AnimalNo;
    return AnimalNo >= 1 && AnimalNo <= support::animalCountOf(scene);
}

}  // namespace

void RandomPlayer::visit(const CatalogScene& scene, bool mayLeaveEarly) {
    game_.open(scene, anyAnimalOf(scene));
    // Takes in the change of scene that opening brought about, so that later steps do not mistake
    // it for their own doing.
    check();
    romp(dice_.below(400), mayLeaveEarly);
    playToTheEnd();
    romp(dice_.below(400), mayLeaveEarly);
    pressBack();
    liftAll();
}

// The ends of the alphabet are where counting goes wrong.
int RandomPlayer::anyAnimalOf(const CatalogScene& scene) {
    if (isChooser(scene) || scene.category == kDoctor) return 1;
    const int last = support::animalCountOf(scene);
    // With 26 animals, one throw in three picks 1, 25 or 26, and the others pick evenly from 1 to
    // 26.
    return dice_.oneIn(3) ? dice_.oneOf(std::array{1, last - 1, last}) : 1 + dice_.below(last);
}

void RandomPlayer::romp(int events, bool usesBackKey) {
    int fingerCount = 1;
    // Each pass adds at least one event, as step() always sends a touch, so the loop ends. It may
    // overshoot a little, since a pass can also cancel, go to the background or press back.
    for (const long end = events_ + events; events_ < end;) {
        // When the count drops, the fingers above it stay down where they are until it rises again
        // or something lifts them.
        if (dice_.oneIn(20)) fingerCount = 1 + dice_.below(static_cast<int>(fingers_.size()));
        step(dice_.below(fingerCount), [this] { return gestures_.any(); });
        if (dice_.oneIn(2)) wait(1);
        if (dice_.oneIn(60)) cancel(dice_.below(fingerCount));
        if (dice_.oneIn(80)) wait(dice_.below(2 * kFramesPerSecond));
        if (dice_.oneIn(200)) visitBackground();
        if (dice_.oneIn(200)) game_.shot();
        // The dice are thrown before the flag is looked at, so the flag by itself does not shift
        // the throws that follow for a given seed.
        if (dice_.oneIn(400) && usesBackKey) pressBack();
    }
}

// The romps in between reach the later stages of a game, which they would seldom get to by themselves.
void RandomPlayer::playToTheEnd() {
    const CatalogScene* scene = &runningScene();
    const long start = events_;
    // Entries are compared by address: leaving for another scene ends the play just as finishing
    // does.
    while (&runningScene() == scene && !isFinished()) {
        require(events_ - start < kPatience, "the game can no longer be finished");
        playCalmly(20);
        wait(kFramesPerSecond / 4);
        if (dice_.oneIn(4)) romp(30, /*usesBackKey=*/false);
    }
    if (dice_.oneIn(2)) awaitSilence();
}

void RandomPlayer::playCalmly(int gestures) {
    liftAll();
    for (const int scene = scenesSeen_; gestures > 0 && scenesSeen_ == scene; --gestures) {
        // Plays one gesture until the finger is up again. A carry takes three steps: land, move,
        // lift.
        do {
            step(0, [this] { return gestures_.purposeful(); });
            if (dice_.oneIn(4)) wait(1);
        } while (fingers_[0]);
    }
}

void RandomPlayer::step(int finger, const std::function<Gesture()>& nextGesture) {
    std::optional<Finger>& state = fingers_[finger];
    const bool lands = !state;
    // A new gesture is asked for only when the finger is up. It must hold a point, or the next
    // test would end a touch that never began.
    if (lands) state = Finger{nextGesture(), {}};
    if (state->rest.empty()) {
        act([&] { director().touchEnded(finger, state->point); });
        return state.reset();
    }
    const Vec2 point = state->point = state->rest.front();
    state->rest.pop_front();
    if (!lands) return act([&] { director().touchMoved(finger, point); });

    // Anything the recorder gained while the finger landed counts as an answer. If the scene
    // changed too, the point belongs to the old one and is not noted, as check() has just cleared
    // the answers for the new one.
    const std::size_t heard = eventsChecked_;
    const int scene = scenesSeen_;
    act([&] { director().touchBegan(finger, point); });
    if (eventsChecked_ > heard && scenesSeen_ == scene) gestures_.noteAnswerAt(point);
}

void RandomPlayer::cancel(int finger) {
    // The finger is emptied first, and one that was already up sends nothing.
    if (std::exchange(fingers_[finger], std::nullopt)) act([&] { director().touchCancelled(finger); });
}

void RandomPlayer::liftAll() {
    for (int finger = 0; finger < std::ssize(fingers_); ++finger) {
        if (!fingers_[finger]) continue;
        // With no points left, step() goes straight to touchEnded, so the empty function passed to
        // it is never called.
        fingers_[finger]->rest.clear();
        step(finger, {});
    }
}

void RandomPlayer::pressBack() {
    act([this] { game_.back(); });
    require(audio::soundingLoops().empty(), "a loop sounds after the back key");
}

void RandomPlayer::visitBackground() {
    act([this] { game_.background(); });
    // Forgets the fingers without sending an end for them; the next step of each lands anew.
    fingers_ = {};
    wait(dice_.below(10));
    act([this] { game_.foreground(); });
    if (dice_.oneIn(2)) awaitSilence();
}

void RandomPlayer::awaitSilence() {
    // A loop may rightly sound while a finger is held, so the time is counted only from when all
    // are up.
    liftAll();
    for (int frames = 0; !audio::soundingLoops().empty(); ++frames) {
        require(frames < kLongestLoopSeconds * kFramesPerSecond, "a loop sounds on with no finger down");
        wait(1);
    }
}

void RandomPlayer::wait(int frames) {
    for (; frames > 0; --frames) {
        game_.frame();
        check();
    }
}

void RandomPlayer::act(const std::function<void()>& input) {
    // Counted before the input is sent, so that a fault names the event that caused it. Frames are
    // not counted.
    ++events_;
    input();
    check();
}

void RandomPlayer::check() {
    require(isAnimalNoLegal(), "AnimalNo is out of range");
    // Goes on from where the last check stopped, so each event is handled once.
    for (const auto& events = game_.recorder().events(); eventsChecked_ < events.size(); ++eventsChecked_) {
        if (events[eventsChecked_].kind != EventKind::Scene) continue;
        ++scenesSeen_;
        gestures_.forgetAnswers();
        require(audio::soundingLoops().empty(), "a loop sounds after a change of scene");
    }
}

void RandomPlayer::require(bool holds, const std::string& fault) const {
    if (holds) return;
    throw std::runtime_error(format("%s: in %s, AnimalNo %d, at event %ld", fault.c_str(),
                                    director().runningScene()->name().c_str(), AnimalNo, events_));
}

}  // namespace childproof
