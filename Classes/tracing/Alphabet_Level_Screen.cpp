/*
 * Shows the two cards and opens the tracing screen for the one on which the finger lifts. choose
 * stores the case first and then animates the card; GotoPlay reads the stored case when that
 * animation ends. The back item likewise finishes its bounce before GoBack runs.
 */
#include "tracing/Alphabet_Level_Screen.h"

#include "tracing/AlphabatTracing.h"
#include "tracing/SmallTracing.h"

using namespace engine;

bool Alphabet_Level_Screen::init() {
    if (!Layer::init()) return false;
    audio::playEffect("Latter_Level.mp3");
    addBackdrop(*this, "MainLevel_Background.png");
    addSprite(*this, "Level_alphabettracing_txt.png", {512, 700}, 1000);
    addBackItem();
    capitalCard_ = addCard("AB", 340);
    smallCard_ = addCard("ab", 730);

    listenToTouches(*this, {.ended = [this](Vec2 point) { onTouchEnded(point); }});
    returnToChooserOnBackKey(*this);
    return true;
}

void Alphabet_Level_Screen::addBackItem() {
    const Ref<MenuItem> back = MenuItem::create("food_next.png", [this](MenuItem& item) { menuItemFunction(item); });
    back->setPosition({-460, 330});
    addChild(Menu::create(), 200)->addChild(back);
}

// It hangs from just above the top edge.
Sprite* Alphabet_Level_Screen::addCard(const std::string& letters, float x) {
    Sprite* card = addSprite(*this, "Aplhabet_Tracing_thumb_1.png", {x, 795});
    // The anchor lies near the card's top, so the squeeze in choose pulls the card up towards the
    // point it hangs from.
    card->setAnchor({0.5f, 0.95f});
    card->addChild(Label::create(letters, {"VOGUEBOLD.TTF", 160}))->setPosition({190, 150});
    return card;
}

void Alphabet_Level_Screen::onTouchEnded(Vec2 point) {
    if (isAt(capitalCard_, point)) {
        choose(Case::kCapital, capitalCard_);
    } else if (isAt(smallCard_, point)) {
        choose(Case::kSmall, smallCard_);
    }
    log::debug("Vec2(%0.2f,%0.2f)", point.x, point.y);
}

void Alphabet_Level_Screen::choose(Case chosen, Sprite* card) {
    audio::playEffect("click.mp3");
    chosen_ = chosen;
    card->runAction(sequence(scaleTo(0.2f, 1, 0.8f), call([this] { GotoPlay(); })));
}

void Alphabet_Level_Screen::menuItemFunction(MenuItem& item) {
    audio::playEffect("click.mp3");
    item.runAction(sequence(bounce(), call([this] { GoBack(); })));
}

void Alphabet_Level_Screen::GotoPlay() {
    // Whatever is not kCapital leads to the small letters; kNone does not get here, because choose
    // sets the case before it schedules this call.
    director().replaceScene(chosen_ == Case::kCapital ? AlphabatTracing::createScene() : SmallTracing::createScene());
}

void Alphabet_Level_Screen::GoBack() {
    returnToChooser();
}
