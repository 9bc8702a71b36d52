/*
 * Builds a menu of five items stacked in one place and slides four of them out and back when the
 * fifth, the gear, is tapped. Taps arrive at menuItemFunction, which drops them while the sound
 * item is busy and otherwise hands them on. Both the gear and OpenSettingPanel go through setOpen,
 * which flips isOpen_ at once and leaves the movement to actions.
 */
#include "frame/Setting_panel.h"

#include "engine/storage/Files.h"
#include "frame/HostBridge.h"
#include "frame/mHelper.h"

using namespace engine;

namespace {

// From the middle of the screen.
constexpr Vec2 kGearInLandscape{-460, 330};
constexpr Vec2 kGearInPortrait{-320, 452 + 15};

// Four hops of 0.2 seconds carry the item four steps sideways: a step of 96 ends 384 to the right
// on the way out.
void fly(MenuItem& item, bool out, float delaySeconds, float step) {
    const Vec2 stride{out ? step : -step, 0};
    const Ref<Action> hops = repeat(sequence(jumpBy(0.2f, stride, 25), jumpBy(0.2f, stride, -25)), 2);
    // The game may open the fly-out while it is still closing, and then the items must stay.
    const Ref<Action> vanish = call([&item] { item.setVisible(item.isEnabled()); });
    // Set before the actions run, because vanish reads it at the end to learn which way the item
    // was last sent.
    item.setEnabled(out);
    item.runAction(out ? sequence(delay(delaySeconds), show(), hops) : sequence(delay(delaySeconds), hops, vanish));
}

Ref<Action> pulseBetween(float small, float large) {
    return repeatForever(sequence(scaleTo(0.2f, small), scaleTo(0.2f, large)));
}

}  // namespace

bool Setting_panel::init() {
    if (!Layer::init()) return false;
    menu_ = addChild(Menu::create());
    back_ = addItem(kBack, "Menu.png");
    sound_ = addItem(kSound, kSoundMute.picture());
    music_ = addItem(kMusic, kMusicMute.picture());
    share_ = addItem(kShare, "Share.png");
    gear_ = addItem(kGear, "Setting.png");
    kSoundMute.apply();
    kMusicMute.apply();
    return true;
}

MenuItem* Setting_panel::addItem(ItemTag tag, std::string_view picture) {
    MenuItem* item = menu_->addChild(MenuItem::create(picture, [this](MenuItem& tapped) { menuItemFunction(tapped); }));
    item->setTag(tag);
    item->setPosition(winSize().width > winSize().height ? kGearInLandscape : kGearInPortrait);
    item->setEnabled(tag == kGear);
    item->setVisible(tag == kGear);
    return item;
}

void Setting_panel::menuItemFunction(MenuItem& item) {
    // The guard can't be back_, whose pulse may run forever and would then block all taps.
    if (!isIdle(sound_)) return;
    audio::playEffect("tap.mp3");
    if (item.tag() == kGear) return pressGear();
    if (item.tag() == kBack) return pressBack();

    item.runAction(bounce());
    if (item.tag() == kSound) kSoundMute.toggle(item);
    if (item.tag() == kMusic) kMusicMute.toggle(item);
    if (item.tag() == kShare) share();
}

void Setting_panel::pressGear() {
    if (!isIdle(share_)) return;
    gear_->runAction(bounce());
    setOpen(!isOpen_, {.share = 96, .music = 72, .sound = 48, .back = 24});
}

void Setting_panel::pressBack() {
    silenceAndTap();
    back_->stopAllActions();
    // The pulse may have been stopped at any size between 0.7 and 1, so the full size is put back
    // before the bounce.
    back_->setScale(1);
    back_->runAction(bounce());
    HostBridge::OpenKeyBackDialog();
}

void Setting_panel::share() {
    const Ref<RenderTexture> picture = RenderTexture::create(winSize());
    picture->begin();
    setUnsharedVisible(false);
    parent()->visit();
    // Restored in the same call, before the next frame is drawn, so the player doesn't see the
    // menu blink.
    setUnsharedVisible(true);
    picture->end();

    log::debug("Path is => %s", files::writableFolder().c_str());
    if (picture->saveToFile(files::writableFolder() / "Image_Save.png")) mHelper::shareImage();
}

void Setting_panel::setUnsharedVisible(bool visible) {
    menu_->setVisible(visible);
    for (int tag = kFirstUnsharedTag; tag <= kLastUnsharedTag; ++tag) {
        if (Node* child = parent()->childByTag(tag)) child->setVisible(visible);
    }
}

void Setting_panel::setOpen(bool open, const Steps& steps) {
    isOpen_ = open;
    // The furthest item leaves first and the others follow 0.05 seconds apart; the last one lands
    // after 0.2 + 0.8 = 1 second.
    fly(*share_, open, 0.05f, steps.share);
    fly(*music_, open, 0.1f, steps.music);
    fly(*sound_, open, 0.15f, steps.sound);
    fly(*back_, open, 0.2f, steps.back);
}

void Setting_panel::OpenSettingPanel() {
    if (std::exchange(hasPulsed_, true)) return;
    if (isOpen_) {
        back_->runAction(pulseBetween(0.7f, 0.8f));
    } else {
        setOpen(true, {.share = 87, .music = 66, .sound = 44, .back = 22});
        back_->runAction(pulseBetween(0.8f, 1));
    }
}
