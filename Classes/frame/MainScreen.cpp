/*
 * Builds the title screen, starts its idle motion and turns lifted fingers into presses. init also
 * resets what the chooser starts from: the introduction key, the scroll lock and Category. Buttons
 * and title are found by their boxes; a running action marks the title or a toggle as busy, while
 * the play button has a flag of its own. A press on it goes through pressPlay and gotoPlay to the
 * chooser.
 */
#include "frame/MainScreen.h"

#include "frame/Clouds.h"
#include "frame/HostBridge.h"
#include "frame/SoundAction.h"
#include "tracing/AnimalCharacter.h"

using namespace engine;

namespace {

constexpr const char* kTitleVoice = "Title.mp3";
constexpr double kTitleVoiceSeconds = 1.62;
constexpr float kToggleSpread = 180;  // to either side of the play button

// An idle loop with a glad move now and then. Where both are due, the blink wins.
void queueTitleLoop(SkeletonNode& animal, int blinkEvery, int gladEvery) {
    constexpr int kEntries = 300;
    for (int i = 1; i <= kEntries; ++i) {
        // With 3 and 5, entries 3, 6, 9 and 12 blink, 5 and 10 are glad, and 15, due for both,
        // blinks.
        animal.addAnimation(0, i % blinkEvery == 0 ? "Idle_EB" : i % gladEvery == 0 ? "Tap" : "Idle");
    }
}

void pressToggle(Sprite& toggle, const Mute& mute) {
    audio::playEffect("click.mp3");
    // The bounce also keeps the toggle busy for 0.4 s, so a quick second tap cannot flip it back.
    toggle.runAction(bounce());
    mute.toggle(toggle);
}

}  // namespace

bool MainScreen::init() {
    if (!Layer::init()) return false;
    // Makes the next chooser play its sweep again; with the scroll lock below, its pager ignores
    // fingers until the sweep is over.
    store::setBool(kChooserIntroducedKey, false);
    store::flush();
    isScrollViewTouch = false;
    Category = kLetterCards;

    addSky();
    addTitle();
    addPlayButton();
    addMonkey();
    addZebraAndVulture();
    soundToggle_ = addToggle(kSoundMute, kToggleSpread);
    musicToggle_ = addToggle(kMusicMute, -kToggleSpread);

    listenToTouches(*this, {.ended = [this](Vec2 point) { onTouchEnded(point); }});
    listenToBackKey(*this, HostBridge::ExitPopUp);
    return true;
}

void MainScreen::addSky() {
    addBackdrop(*this, "Main_Background.png");
    addParticles(*this, "Glitter2.plist", winCenter() + Vec2{0, 750});
    Clouds clouds;
    clouds.low.picture = "Main_Cloud_1.png";
    clouds.high.picture = "Main_Cloud_2.png";
    addClouds(*this, clouds);
}

void MainScreen::addTitle() {
    title_ = addSprite(*this, "Main_Tittle.png", {winCenter().x, 750});
    title_->setAnchor({0.5f, 0.3f});
    title_->setScale(0);
    title_->runAction(sequence(delay(0.3f), SoundAction::create(kTitleVoice, kTitleVoiceSeconds)));
    // Runs beside the voice above, both after 0.3 s. The title drops from 750 to 450 while it
    // grows, and it is not idle, so cannot wobble, for at least 0.9 s.
    title_->runAction(sequence(delay(0.3f), spawn(easeBackOut(scaleTo(0.6f, 1)), moveTo(0.6f, {winCenter().x, 450}))));

    // As a child at z -1 the rays move and grow with the title but are drawn behind it. Their
    // endless turn runs on the rays themselves; on the title it would keep isIdle false for good.
    addSprite(*title_, "Main_Rays.png", title_->contentSize().center(), -1)->runAction(repeatForever(rotateBy(4, 360)));
}

void MainScreen::addPlayButton() {
    playButton_ = addSprite(*this, "Main_Play.png", {winCenter().x, 150});
    playButton_->setAnchor({0.5f, 0.1f});
    playButton_->setScaleY(0);
    playButton_->runAction(sequence(delay(0.2f), easeBackInOut(scaleTo(0.3f, 1))));
}

void MainScreen::addMonkey() {
    Sprite* monkey = addSprite(*this, "Mainscreen_Monkey.png", {-20, 520});
    monkey->setAnchor({0.25f, 0.93f});
    // The random pause is drawn once, when the action is built, so each swing of this monkey waits
    // equally long. The two turns cancel out, so it does not drift.
    monkey->runAction(
        repeatForever(sequence(delay(randomBetween(0.3f, 0.9f)), rotateBy(0.9f, 20), rotateBy(0.9f, -20))));
}

void MainScreen::addZebraAndVulture() {
    SkeletonNode* zebra = addChild(AnimalCharacter::create(kZebra));
    zebra->setPosition({1010, 10});
    zebra->setScale(-0.6f, 0.6f);
    AnimalCharacter::hideAccessories(zebra, kZebra);
    queueTitleLoop(*zebra, /*blinkEvery=*/3, /*gladEvery=*/5);

    SkeletonNode* vulture = addChild(AnimalCharacter::create(kVulture));
    vulture->setPosition({970, 430});
    vulture->setScale(0.25f);
    queueTitleLoop(*vulture, /*blinkEvery=*/2, /*gladEvery=*/7);
}

Sprite* MainScreen::addToggle(const Mute& mute, float xFromMiddle) {
    // Sets the volume from the flag now, so that sound and picture agree before the toggle is
    // first touched.
    mute.apply();
    return addSprite(*this, mute.picture(), {winCenter().x + xFromMiddle, 233.31f});
}

void MainScreen::onTouchEnded(Vec2 point) {
    log::debug("%f %f", point.x, point.y);
    // The flag is not cleared again, since the press ends in a change of scene; it keeps a second
    // tap from starting another.
    if (isAt(playButton_, point) && !isPlayPressed_) {
        pressPlay();
    } else if (isAt(title_, point) && isIdle(title_)) {
        wobbleTitle();
    } else if (isAt(soundToggle_, point) && isIdle(soundToggle_)) {
        pressToggle(*soundToggle_, kSoundMute);
    } else if (isAt(musicToggle_, point) && isIdle(musicToggle_)) {
        pressToggle(*musicToggle_, kMusicMute);
    }
}

void MainScreen::pressPlay() {
    isPlayPressed_ = true;
    audio::playEffect("tap.mp3");
    playButton_->runAction(sequence(scaleTo(0.3f, 1, 0.8f), scaleTo(0.3f, 1), call([this] { gotoPlay(); })));
}

void MainScreen::wobbleTitle() {
    audio::playEffect(kTitleVoice);
    // The skew ends at 0 and the jump lands where it began, so the title is unchanged after these
    // 1.5 s.
    title_->runAction(sequence(skewTo(0.3f, -20, 20), skewTo(0.3f, 0, 0), skewTo(0.3f, 20, -20), skewTo(0.3f, 0, 0),
                               jumpBy(0.3f, {}, 35)));
}

void MainScreen::gotoPlay() {
    returnToChooser();
}
