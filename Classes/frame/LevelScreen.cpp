/*
 * Builds the chooser and opens the game whose card is tapped. The pager moves the cards and writes
 * currentScreen; update reads it to light the middle card, and onTouchEnded copies it to Category,
 * which Gotoplay looks up in the scene catalog. The frame updates start only with Set_Scroll,
 * which also unlocks dragging.
 */
#include "frame/LevelScreen.h"

#include "frame/MainScreen.h"
#include "frame/SceneCatalog.h"
#include "frame/mHelper.h"

using namespace engine;

namespace {

constexpr std::uint8_t kDimmed = 110;
constexpr std::uint8_t kLit = 255;
constexpr int kPageOffset = 430;  // pages stand this much closer than the screen is wide
constexpr Vec2 kMiddlePage{512, 480};
constexpr Rect kMiddleCard{347.27f, 201.8f, 324, 364};
constexpr float kTapSlack = 10;  // a finger that travels this far has swiped
constexpr float kSweepDelay = 0.2f;
constexpr float kSweepSeconds = 2;

}  // namespace

bool LevelScreen::init() {
    if (!Layer::init()) return false;
    Ads_Count = 1;
    AnimalNo = 1;
    IsLevel = true;

    background_ = addBackdrop(*this, "MainLevel_Background.png");
    addPager();
    // The title screen clears this key, so the first visit after it plays the sweep. Later visits
    // go straight to the card of the game in Category.
    if (store::getBool(kChooserIntroducedKey)) {
        pager_->moveToPage(Category, 0, 0);
        Set_Scroll();
    } else {
        introduce();
    }
    addHomeButton();

    listenToTouches(*this, {.began = [this](Vec2 point) { beginPoint_ = point; },
                            .ended = [this](Vec2 point) { onTouchEnded(point); }});
    listenToBackKey(*this, [this] { GoBack(); });
    return true;
}

void LevelScreen::addPager() {
    for (int game = 1; game <= kGameCount; ++game) {
        // Cards are stored in game order, so game n is at index n - 1.
        thumbnails_.emplace_back(Sprite::create(format("Main_Level_thumb_%d.png", game)))->setOpacity(kDimmed);
    }
    pager_ = addChild(ScrollLayer::create(thumbnails_, kPageOffset, kMiddlePage.x, kMiddlePage.y), 2);
    pager_->setToPage(Category);
}

// Sweeps from the last game back to the first, to show the child that there are more.
void LevelScreen::introduce() {
    audio::playEffect("Choosethegame.mp3");
    store::setBool(kChooserIntroducedKey, true);
    store::flush();
    pager_->moveToPage(kGameCount, 0, 0);
    // This starts together with the instant jump above and waits 0.2 s before it moves. Set_Scroll
    // follows after 2.2 s, when the sweep is over. currentScreen is 1 from the start of it.
    pager_->moveToPage(1, kSweepDelay, kSweepSeconds);
    scheduleOnce(kSweepDelay + kSweepSeconds, [this] { Set_Scroll(); });
}

void LevelScreen::Set_Scroll() {
    scheduleUpdate();
    isScrollViewTouch = true;
}

void LevelScreen::addHomeButton() {
    Menu* menu = addChild(Menu::create(), 200);
    menu->addChild(MenuItem::create("Home.png", [this](MenuItem& home) { menuItemFunction(home); }))
        ->setPosition({-460, 330});
}

void LevelScreen::menuItemFunction(MenuItem& home) {
    audio::playEffect("click.mp3");
    home.runAction(sequence(bounce(), call([this] { GoBack(); })));
}

void LevelScreen::update(float) {
    for (const Ref<Node>& thumbnail : thumbnails_) thumbnail->setOpacity(kDimmed);
    thumbnails_[currentScreen - 1]->setOpacity(kLit);
}

void LevelScreen::onTouchEnded(Vec2 point) {
    log::debug("%d", currentScreen);
    if (!kMiddleCard.contains(point) || distance(beginPoint_, point) >= kTapSlack || !isIdle(background_)) return;

    // Marks the background busy for 0.45 s, just longer than the 0.4 s press of the card, so a
    // second tap meanwhile fails the isIdle test above.
    background_->runAction(delay(0.45f));
    addParticles(*this, "Level_Blast1.plist", {497.27f, 341.8f}, 20);
    Category = currentScreen;
    audio::playEffect("click.mp3");
    thumbnails_[currentScreen - 1]->runAction(
        sequence(scaleTo(0.2f, 1.12f), scaleTo(0.2f, 1), call([this] { Gotoplay(); })));
}

void LevelScreen::Gotoplay() {
    mHelper::showFullScreenAd();
    // The first catalog row of the category wins, so a game with several screens opens at its
    // first. A category without a row leaves the chooser in place.
    const auto entry = std::ranges::find(sceneCatalog(), Category, &CatalogScene::category);
    if (entry != sceneCatalog().end()) director().replaceScene(entry->createScene());
}

void LevelScreen::GoBack() {
    director().replaceScene(MainScreen::createScene());
}
