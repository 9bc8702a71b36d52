// The bath's dress-up: the side buttons, the three lists, and the caps, goggles and stickers that come from them.

#include "care/BathView.h"
#include "frame/Setting_panel.h"
#include "tracing/AnimalCharacter.h"

using namespace engine;

namespace {

constexpr int kItemCount = 10;
constexpr int kTagsPerList = 100;  // a button's tag is its list's hundred and its item's number
constexpr const char* kListPrefixes[] = {"Dressup_Thumb_Cap_", "Dressup_Thumb_Googles_", "Dressup_Stickers_"};
constexpr Size kListSize{200, 530};
constexpr Vec2 kListPlace{20, 110};
constexpr float kDressPanelX = 85;

constexpr float kCapReactionSeconds = 2.67f, kGogglesReactionSeconds = 2;

constexpr float kSideX = 940;
constexpr const char* kSideButtonPicture = "Bath_Dress_Button_%d.png";
constexpr int kToDressUpPicture = 1, kToBathPicture = 5;

constexpr float kSmallestSticker = 0.2f, kLargestSticker = 1.5f;

}  // namespace

void BathView::addSideButtons() {
    addSprite(*this, "Side_Panel.png", {kSideX, winCenter().y + 40});
    float y = 630;
    for (int i = 0; i < std::ssize(sideButtons_); ++i) {
        // The index here fixes what a button does: pressSideButton turns index 0 into kSwitch, 1
        // into kCaps and so on, so pictures and ItemMode must keep the same order.
        sideButtons_[i] = addSprite(*this, format(kSideButtonPicture, i + 1), {kSideX, y});
        y -= sideButtons_[i]->contentSize().height + 5;
    }
}

// They wait off the screen. Their tags keep them out of a shared picture.
void BathView::addItemLists() {
    dressPanel_ = addSprite(*this, "Dressup_Panel.png", {-400, winCenter().y - 5});
    dressPanel_->setTag(Setting_panel::kLastUnsharedTag);

    for (int i = 0; i < std::ssize(itemLists_); ++i) {
        ScrollView* list = itemLists_[i] = addChild(ScrollView::create(kListSize, kListSize.height * 2.5f), 10);
        list->setPosition({-900, 145});
        list->setTag(Setting_panel::kFirstUnsharedTag + i + 1);
        for (int item = 1; item <= kItemCount; ++item) {
            // Item 7 of the third list gets tag 307, and Select recovers the 7 as the remainder by
            // 100. Item numbers must therefore stay below 100.
            list->addButton(Button::create(format("%s%d.png", kListPrefixes[i], item),
                                           std::bind_front(&BathView::Select, this)))
                ->setTag(kTagsPerList * (i + 1) + item);
        }
    }
}

void BathView::pressSideButton(Vec2 point) {
    // A button that is still bouncing from the last press is passed over, so a quick second tap
    // does not switch straight back.
    const auto pressed =
        std::ranges::find_if(sideButtons_, [&](const Sprite* button) { return isAt(button, point) && isIdle(button); });
    if (pressed == sideButtons_.end()) return;

    audio::playEffect("click.mp3");
    (*pressed)->runAction(bounce());
    itemMode_ = static_cast<ItemMode>(kSwitch + (pressed - sideButtons_.begin()));
    // All three lists leave the screen before the chosen one is brought in, so no two are open at
    // once.
    for (ScrollView* list : itemLists_) list->setX(-800);
    // Reads itemMode_, so the new mode has to be set by now.
    HideBath();
    if (itemMode_ == kSwitch) return;
    dressPanel_->setX(kDressPanelX);
    itemList()->setPosition(kListPlace);
}

// From the bathroom every side button leads into the dress-up, even the switch, which then opens
// no list. Once there, only the switch leads back; the other three just change lists.
void BathView::HideBath() {
    if (isInBathroom()) {
        enterDressUp();
    } else if (itemMode_ == kSwitch) {
        leaveDressUp();
    }
}

void BathView::enterDressUp() {
    // The exchange returns the old flag and sets it in one step, so the voice is heard on the
    // first entry only and later visits leave the running sounds alone.
    if (!std::exchange(hasPlayedDressVoice_, true)) {
        audio::stopAllEffects();
        audio::playEffect(facts_.dressUpVoice);
    }
    coat_.hideFoamAndDrops();
    setBathroomShown(false);
}

// The animal returns to the bath bare. Only the panel needs moving here, as pressSideButton has
// already sent the lists away.
void BathView::leaveDressUp() {
    stickers_.removeAll();
    putOn(cap_, 0);
    putOn(goggles_, 0);
    dressPanel_->setX(-200);
    setBathroomShown(true);
}

// The visibility of bathroom_ is itself the record of which mode is on, read back by isInBathroom.
// Whatever belongs to one mode only should be switched here with it.
void BathView::setBathroomShown(bool shown) {
    bathroom_->setVisible(shown);
    if (shallows_) shallows_->setVisible(shown);
    setToolsAtHand(shown);
    sideButtons_.front()->setTexture(format(kSideButtonPicture, shown ? kToDressUpPicture : kToBathPicture));
    // Only the lion has a tub.
    for (const char* slot : {"Water_Front", "Water_Back", "Tub_Front", "Tub_Back"}) {
        mHelper::SetOpacityItem(animal_, slot, shown ? 1 : 0);
    }
}

void BathView::Select(Button& sender, Button::TouchEvent event) {
    if (event != Button::TouchEvent::Ended) return;
    sender.runAction(bounce());
    // With the switch chosen no list is open, and itemList would work out index 1 - 2 = -1.
    if (itemMode_ == kSwitch) return;

    if (itemMode_ == kStickers) {
        stickers_.letGo();
        // Chosen before the stars set off and kept in a member, so that SetObject can put the
        // sticker where they were sent.
        stickerTarget_ = {randomBetween(300, 800), randomBetween(150, 550)};
    }
    const Vec2 target = itemMode_ == kStickers ? stickerTarget_ : (itemMode_ == kCaps ? cap_ : goggles_).anchor;
    const int index = sender.tag() % kTagsPerList;
    audio::playEffect("click.mp3");
    addParticles(*this, "star_tails.plist", toNodeSpace(itemList()->touchEndPosition()), 200)
        ->runAction(sequence(moveTo(0.5f, target), call([this, index] { SetObject(index); })));
}

// The item comes from whichever list is open when the stars arrive.
void BathView::SetObject(int index) {
    // If the child goes back to the bath during the half second of flight, the mode is kSwitch,
    // none of these tests holds and nothing is put on.
    if (itemMode_ == kCaps) toggle(cap_, index);
    if (itemMode_ == kGoggles) toggle(goggles_, index);
    if (itemMode_ == kStickers) {
        audio::playEffect("object_tap_sparkle.mp3");
        stickers_.add(index, stickerTarget_);
    }
}

void BathView::toggle(Wear& wear, int index) {
    // Choosing the item already worn takes it off, without stars, sound or reaction.
    if (wear.choice == index) return putOn(wear, 0);
    putOn(wear, index);
    addParticles(*this, "bl.plist", wear.anchor);
    audio::playEffect("object_tap_sparkle.mp3");
    Char_expretion(wear.reaction);
}

// Choice 0 is none.
void BathView::putOn(Wear& wear, int choice) {
    wear.choice = choice;
    // Writing all ten slots each time removes the old item as the new one appears: choice 3 shows
    // slot 3 and hides the other nine. Counting starts at 1, so choice 0 matches none and clears
    // them all.
    for (int item = 1; item <= kItemCount; ++item) {
        mHelper::SetOpacityItem(animal_, std::string(wear.slotPrefix) + std::to_string(item), item == choice ? 1 : 0);
    }
}

void BathView::Char_expretion(int kind) {
    // An animal still busy with an earlier reaction skips this one, though the item itself is
    // already on.
    if (!isIdle(animal_)) return;
    const float seconds = kind == kCapReaction ? kCapReactionSeconds : kGogglesReactionSeconds;
    animal_->runAction(delay(seconds));  // marks it as busy
    AnimalCharacter::react(animal_, kind == kCapReaction ? "Cap_Apply" : "Goggles_Apply");
    // Waits exactly as long as the delay above, so the idle movement returns just as the animal
    // becomes free to react again.
    scheduleOnce(
        seconds, [this] { Idel(); }, kIdleTimer);
}

void BathView::moveSticker(Vec2 point) {
    Sprite* sticker = stickers_.grabbed();
    if (!sticker) return;
    const auto& touches = stickers_.touches();
    // One finger drags and two pinch and turn; with three or more the sticker stays as it is.
    if (touches.size() == 1) sticker->setPosition(point);
    if (touches.size() == 2) tryBasicToolsGesturesMoved(*sticker, *touches[0], *touches[1]);
}

void BathView::tryBasicToolsGesturesMoved(Node& sticker, const Touch& first, const Touch& second) {
    const Vec2 span = first.location - second.location;
    const float lengthBefore = distance(first.previousLocation, second.previousLocation);
    // The scale grows with the gap between the fingers: at 0.5, a gap going from 100 to 120 gives
    // 0.6. If the previous points coincide, the 0 avoids a division by zero and fails the test
    // below, leaving the size alone. A step that would reach or pass a limit is dropped, not
    // clamped, while the turn still applies.
    const float scale = lengthBefore > 0 ? sticker.scaleX() * span.length() / lengthBefore : 0;
    if (scale > kSmallestSticker && scale < kLargestSticker) sticker.setScale(scale);
    // Measured clockwise from straight up, as a node turns.
    sticker.setRotation(sticker.rotation() + stickers_.turnTo(degrees(std::atan2(span.x, span.y))));
}
