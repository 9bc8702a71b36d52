/*
 * Runs the spelling game, in which floating letter tiles are dragged on to a row of panels from
 * left to right. addWord() makes one tile and one panel for each letter of the animal's name, the
 * tiles at shuffled homes. nextPanel_ is the only panel that accepts a letter, and heldTile_
 * points to the tile under the finger or is null. A fitting drop fills the panel and moves the
 * hint along, while any other sends the tile home. The last panel starts spellAloud(), which leads
 * through Complet() to the invitation onwards.
 */
#include "cards/SpelingView.h"

#include "frame/SoundAction.h"
#include "tracing/AnimalCharacter.h"

using namespace engine;

namespace {

constexpr const char* kFont = "Thonburi.ttf";
constexpr Color kWaitingLetter{42, 253, 255};
constexpr float kStandY = 600;
constexpr float kStandFloor = -100;      // from the middle of its picture
constexpr Vec2 kBalloonMiddle{-15, 34};  // from the middle of a tile
constexpr float kPanelY = 150;
constexpr float kDropReach = 40;
constexpr int kGlowZ = -1;
constexpr int kHeldTileZ = 5;
constexpr int kSettingsZ = 150;

// Rocks the node to one side and the other, and bobs it down or up and back.
void sway(Node& node, float tilt, float tiltSeconds, float rise, float riseSeconds) {
    const auto turn = [&](float angle) { return rotateBy(tiltSeconds, angle); };
    // The four turns add up to zero, as do the two moves below, so the node does not drift however
    // long it sways. A tilt cycle lasts 4 * tiltSeconds and a bob 2 * riseSeconds: a tile's two
    // cycles are equally long, while a stand bobs twice in each tilt.
    node.runAction(repeatForever(sequence(turn(tilt), turn(-tilt), turn(-tilt), turn(tilt))));
    node.runAction(repeatForever(sequence(moveBy(riseSeconds, {0, rise}), moveBy(riseSeconds, {0, -rise}))));
}

void startFloating(Node& tile) {
    const float seconds = randomBetween(0.35f, 0.5f);
    const float way = randomBelow(2) == 1 ? 1 : -1;
    sway(tile, 5 * way, seconds / 2, 10 * way, seconds);
}

Sprite* addStand(Node& scene, std::string_view picture) {
    Sprite* stand = addSprite(scene, picture, {winCenter().x, kStandY});
    // The back and front stands get the same values, so they move together with the animal between
    // them.
    sway(*stand, -5, 0.3f, -10, 0.3f);
    return stand;
}

Label* addLetter(Node& parent, char letter, int size, Vec2 fromMiddle) {
    Label* label = parent.addChild(Label::create({letter}, {.font = kFont, .size = size}));
    label->setPosition(parent.contentSize().center() + fromMiddle);
    return label;
}

// Shuffles a random number of times, which may be none.
void mix(std::span<Vec2> homes) {
    // The limit is drawn anew before each pass. For a word of three letters it is 0 to 4, so there
    // are at most four passes.
    for (int passes = 0; passes < randomBelow(static_cast<int>(homes.size()) + 2); ++passes) shuffle(homes);
}

}  // namespace

bool SpelingView::init() {
    if (!Layer::init()) return false;
    ++Ads_Count;
    if (isIntroductionDue()) audio::playEffect("Spelling_Sound.mp3");
    settingPanel_ = addChild(Setting_panel::create(), kSettingsZ);
    addBackdrop(*this, "Spelling_Background.png");
    addAnimalOnItsStand();
    addWord();
    hintAtNextPanel();
    nextButton_ = Arrow::addHiddenNext(*this);

    listenToTouches(*this, {.began = [this](Vec2 point) { onTouchBegan(point); },
                            .moved = [this](Vec2 point) { onTouchMoved(point); },
                            .ended = [this](Vec2 point) { onTouchEnded(point); },
                            .cancelled = [this](Vec2) { sendHeldTileHome(); }});
    returnToChooserOnBackKey(*this);
    return true;
}

void SpelingView::addAnimalOnItsStand() {
    const SpellingPose pose = spellingPose(animalNo_);
    Sprite* stand = addStand(*this, "Spelling_Stand.png");
    character_ = stand->addChild(AnimalCharacter::create(animalNo_));
    character_->setPosition(stand->contentSize().center() + Vec2{pose.shiftX, kStandFloor});
    character_->setScale(pose.scale);
    AnimalCharacter::queueIdle(character_);
    AnimalCharacter::hideAccessories(character_, animalNo_);
    if (!pose.hasShadow) mHelper::hideSlot(character_, "Shadow");
    addStand(*this, "Spelling_Stand_front.png");
}

void SpelingView::addWord() {
    const std::string word = AnimalRoster::upperName(animalNo_);
    WordLayout layout = wordLayout(word.size());
    // Only the homes this word uses are mixed, so no tile lands on a spare one.
    mix(std::span(layout.tileHomes).first(word.size()));

    float x = layout.firstPanelX;
    for (size_t k = 0; k < word.size(); ++k) {
        addTile(word[k], layout.tileHomes[k]);
        addPanel(word[k], x, layout.panelScale);
        // panels_.back() is the panel just added, so this has to follow addPanel().
        x += panels_.back().board->contentSize().width + layout.panelGap;
    }
}

void SpelingView::addTile(char letter, Vec2 home) {
    Sprite* tile = addSprite(*this, format("Spelling_Plane%d.png", 1 + randomBelow(2)), home);
    startFloating(*tile);
    addLetter(*tile, letter, /*size=*/75, kBalloonMiddle);
    Sprite* glow = addSprite(*tile, "Speling_Light_1.png", tile->contentSize().center(), kGlowZ);
    glow->runAction(repeatForever(animate({"Speling_Light_1.png", "Speling_Light_2.png"}, randomBetween(0.2f, 0.35f))));
    tiles_.push_back({letter, home, tile, glow});
}

void SpelingView::addPanel(char letter, float x, float scale) {
    Sprite* board = addSprite(*this, "Spelling_Panel.png", {x, kPanelY});
    board->setScale(scale);
    Label* label = addLetter(*board, letter, /*size=*/66, {0, 4});
    // An anchor near the foot of the letter lets it squash and spring up from its base in
    // fillNextPanel().
    label->setAnchor({0.5f, 0.1f});
    label->setColor(kWaitingLetter);
    Sprite* hintLight = addSprite(*board, "Speing_Hint_Light.png", board->contentSize().center());
    hintLight->setAnchor({0.5f, 0});
    hintLight->setOpacity(0);
    panels_.push_back({letter, board, label, hintLight});
}

void SpelingView::hintAtNextPanel() {
    // Three rounds of 1.6 s and a last fade of 0.8 s: the hint ends dark after 5.6 s.
    panels_[nextPanel_].hintLight->runAction(sequence(repeat(sequence(fadeOut(0.8f), fadeIn(0.8f)), 3), fadeOut(0.8f)));
}

void SpelingView::onTouchBegan(Vec2 point) {
    // Tiles already used stay in tiles_ but are invisible, so they cannot be picked again.
    const auto isTouched = [point](const Tile& tile) { return tile.sprite->isVisible() && isAt(tile.sprite, point); };
    const auto touched = std::ranges::find_if(tiles_, isTouched);
    if (touched == tiles_.end()) return;

    // A tile that another finger was carrying must not be left lying, perhaps off the screen.
    if (heldTile_ != &*touched) sendHeldTileHome();
    audio::playEffect("click.mp3");
    heldTile_ = &*touched;
    heldTile_->glow->setVisible(false);
    heldTile_->sprite->setRotation(0);
    heldTile_->sprite->setZOrder(kHeldTileZ);
    // Without this the floating moves would keep pulling the tile away from the finger.
    heldTile_->sprite->stopAllActions();
}

void SpelingView::onTouchMoved(Vec2 point) {
    if (heldTile_) heldTile_->sprite->setPosition(point);
}

void SpelingView::onTouchEnded(Vec2 point) {
    if (isAt(nextButton_, point)) return goToNextAnimal();
    if (!heldTile_) return;

    // There are as many tiles as panels and each filled panel hides one tile, so a held tile means
    // that a panel is still open.
    const Panel& panel = panels_[nextPanel_];
    // Letters are compared, not tiles, so either O of KANGAROO fits. A tile 24 across and 30 up
    // from the panel is about 38 away and is taken; at 30 and 30 it is about 42 away and goes
    // home.
    if (heldTile_->letter == panel.letter &&
        distance(panel.board->position(), heldTile_->sprite->position()) < kDropReach) {
        fillNextPanel();
    } else {
        sendHeldTileHome();
    }
}

void SpelingView::fillNextPanel() {
    // The index moves on at once, while panel still refers to the one being filled.
    const Panel& panel = panels_[nextPanel_++];
    audio::playEffect(format("%c.mp3", panel.letter));
    std::exchange(heldTile_, nullptr)->sprite->setVisible(false);
    panel.label->setColor(kWhite);
    panel.label->runAction(sequence(scaleTo(0.1f, 1, 0.4f), easeElasticOut(scaleTo(0.2f, 1), 0.15f)));
    panel.hintLight->stopAllActions();
    panel.hintLight->setVisible(false);

    if (nextPanel_ == panels_.size()) return spellAloud();
    log::debug("Count %d", static_cast<int>(nextPanel_) + 1);
    hintAtNextPanel();
}

void SpelingView::sendHeldTileHome() {
    const Tile* tile = std::exchange(heldTile_, nullptr);
    if (!tile) return;
    // Picking up a tile stops it in the middle of a bob, so the stored home is used and not the
    // place where it was taken.
    tile->sprite->setPosition(tile->home);
    tile->sprite->setZOrder(0);
    tile->glow->setVisible(true);
    startFloating(*tile->sprite);
}

// The boards fade, and the letters rise one after another as they are named.
void SpelingView::spellAloud() {
    constexpr float kPause = 2.5f;
    constexpr float kBetweenLetters = 0.3f;
    constexpr Vec2 kRise{0, 150};
    float turn = kPause;
    // Letter k starts at 2.5 + 0.3 * k seconds, the third at 3.1 s. The letter's number comes from
    // its distance to 'A', so C gives 3; the word has to be in capitals.
    for (const Panel& panel : panels_) {
        Sprite* board = panel.board;
        board->runAction(sequence(delay(kPause), fadeOut(0.1f)));
        board->runAction(
            sequence(delay(turn), SoundAction::create(AnimalRoster::letterNameVoice(panel.letter - 'A' + 1), 0.4)));

        Ref<Action> rise = sequence(delay(turn), easeBackInOut(moveTo(0.3f, board->position() + kRise)),
                                    scaleTo(0.15f, 0.8f), scaleTo(0.15f, 1));
        // Only the last board carries the name and Complet(), so they come once, after every
        // letter has risen.
        if (&panel == &panels_.back()) {
            rise = sequence(rise, SoundAction::create(AnimalRoster::nameVoice(animalNo_), 0.85), delay(0.3f),
                            call([this] { Complet(); }));
        }
        board->runAction(rise);
        turn += kBetweenLetters;
    }
}

void SpelingView::Complet() {
    character_->runAction(SoundAction::create(AnimalRoster::callSound(animalNo_), 2));
    AnimalCharacter::react(character_, spellingCheer(animalNo_), /*times=*/2, /*track=*/0, AnimalCharacter::kLongIdle);
    scheduleOnce(1.2f, [this] { NextZoom(); });
}

void SpelingView::NextZoom() {
    inviteOnwards(animalNo_, *nextButton_, *settingPanel_);
}

void SpelingView::goToNextAnimal() {
    // Raised before the scene is left, so that the next one can open with the following animal.
    ++AnimalNo;
    nextButton_->leadTo(createScene);
}
