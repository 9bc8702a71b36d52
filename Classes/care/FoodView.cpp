/*
 * Runs the feeding game for one animal: the child drags one of three foods to its mouth, and the
 * animal eats it or refuses. A touch selects an offer, a move carries its large picture, and the
 * release compares that picture with the mouth marker. selected_ holds the offer in hand and
 * isEating_ locks the foods during a meal. Reset ends a meal and Idel lifts the lock, so no
 * earlier wait for Idel may survive into one.
 */
#include "care/FoodView.h"

#include "frame/SoundAction.h"
#include "tracing/AnimalCharacter.h"
#include "tracing/Scenery.h"

using namespace engine;

namespace {

constexpr float kPanelX = 940;
constexpr int kPanelZ = 15;
constexpr Vec2 kOffScreen{-500, -500};
constexpr Vec2 kNeverCarried{-550, -500};
constexpr Vec2 kSnowSource{512, 918};
constexpr float kCallSeconds = 2;
constexpr float kNameSeconds = 0.85f;
constexpr const char* kChewing = "Animal_eat.mp3";
constexpr const char* kRefusalTimer = "refusal";

std::string thumbnailOf(Food food) {
    return format("Foodthumb_%d.png", static_cast<int>(food));
}

// Three of the wrong foods, with the right one in place of any of them.
std::array<Food, 3> chooseFoods(const Feeding& facts) {
    std::array candidates = facts.wrongFoods;
    int passes = 0;
    // The limit is drawn anew after every pass, but it is at least 2, so the foods are shuffled at
    // least twice.
    do {
        shuffle(candidates);
    } while (++passes < 2 + randomBelow(9));

    std::array chosen{candidates[0], candidates[1], candidates[2]};
    // If Pizza, Fish and Meat were drawn for Ant and the draw here is 1, the offer is Pizza,
    // Strawberry, Meat.
    chosen[randomBelow(3)] = facts.rightFood;
    return chosen;
}

}  // namespace

bool FoodView::init() {
    if (!Layer::init()) return false;
    ++Ads_Count;
    settingPanel_ = addChild(Setting_panel::create(), 150);
    if (isIntroductionDue()) audio::playEffect(format("food%d.mp3", 1 + randomBelow(2)));
    addAnimalInItsHabitat();
    addFoods();
    greet();
    arrows_ = AlphabetArrows::add(*this, {710, 710}, {820, 710});

    setTouchListener({.began = [this](Touch& touch) { return onTouchBegan(toNodeSpace(touch.location)); },
                      .moved = [this](Touch& touch) { onTouchMoved(toNodeSpace(touch.location)); },
                      .ended = [this](Touch& touch) { onTouchEnded(toNodeSpace(touch.location)); },
                      .cancelled =
                          [this](Touch&) {
                              // During a meal the food must stay selected, for its own action ends
                              // the meal and Reset then puts it back.
                              if (!isEating_) putFoodBack();
                          }});
    returnToChooserOnBackKey(*this);
    return true;
}

void FoodView::addAnimalInItsHabitat() {
    animal_ = addChild(AnimalCharacter::create(animalNo_), 2);
    AnimalCharacter::hideAccessories(animal_, animalNo_);
    mHelper::printAllAnimation(animal_);
    place(*animal_, facts_.animal);
    mouthMarker_ = addSprite(*this, "Coonect_Dot_3.png", facts_.mouth, -1);

    const Habitat& home = habitat(animalNo_);
    addHabitatPicture(*this, home.back);
    if (facts_.effect == FeedingEffect::Glitter) addParticles(*this, "Glitter2.plist", winCenter());
    addHabitatPicture(*this, home.front);
    if (facts_.effect == FeedingEffect::Snow) addParticles(*this, "Snow_Flak.plist", kSnowSource);
    addHabitatPicture(*this, home.cover);
}

void FoodView::addFoods() {
    constexpr float kGap = 17;
    addSprite(*this, "Side_Panel.png", {kPanelX, winCenter().y + 35}, kPanelZ);
    const std::array foods = chooseFoods(facts_);
    float y = 600;
    for (size_t slot = 0; slot < offers_.size(); ++slot) {
        Offer& offer = offers_[slot];
        offer.food = foods[slot];
        offer.thumbnail = addSprite(*this, thumbnailOf(offer.food), {kPanelX, y}, kPanelZ);
        offer.dragged =
            addSprite(*this, format("FoodView_UseFood%d.png", static_cast<int>(offer.food)), kNeverCarried, 18);
        offer.dragged->setVisible(false);
        // Each thumbnail moves the next one down by its own height and the gap: one 150 high puts
        // the next at 600 - 150 - 17 = 433.
        y -= offer.thumbnail->contentSize().height + kGap;
    }
}

void FoodView::greet() {
    splashIfInWater();
    animal_->addAnimation(0, "Tap");
    animal_->runAction(sequence(SoundAction::create(AnimalRoster::callSound(animalNo_), kCallSeconds),
                                SoundAction::create(AnimalRoster::nameVoice(animalNo_), kNameSeconds),
                                call([this] { Idel(); })));
}

void FoodView::Idel() {
    isEating_ = false;
    AnimalCharacter::queueIdle(animal_);
}

bool FoodView::onTouchBegan(Vec2 point) {
    // Tried before the lock, so the arrows work during a meal too.
    arrows_.turnIfAt(point, createScene);
    if (isEating_) return false;

    if (Offer* touched = findAt(offers_, point, &Offer::thumbnail)) {
        // A food that another finger was carrying must not be left hanging in the air.
        if (selected_ != touched) putFoodBack();
        selected_ = touched;
        audio::playEffect("tap.mp3");
    }
    // Taken even where no food lies, so that the release can count as a tap on the animal.
    return true;
}

void FoodView::onTouchMoved(Vec2 point) {
    if (isEating_ || !selected_) return;
    selected_->thumbnail->setTexture("Foodthumb_Empty.png");
    selected_->dragged->setVisible(true);
    selected_->dragged->setPosition(point);
}

void FoodView::onTouchEnded(Vec2 point) {
    log::debug("%f %f, %f %f", animal_->x(), animal_->y(), point.x, point.y);
    if (isEating_) return;
    if (!selected_) {
        // A tap counts only when no food is held and the animal is idle, so it cannot interrupt a
        // greeting or a refusal.
        if (isAt(animal_, point) && isIdle(animal_)) reactToTap();
    } else if (!overlap(selected_->dragged, mouthMarker_)) {
        putFoodBack();
    } else if (selected_->food == facts_.rightFood) {
        eat();
    } else {
        refuse();
    }
}

void FoodView::putFoodBack() {
    // Clearing the selection first makes this harmless to call with nothing in hand.
    const Offer* offer = std::exchange(selected_, nullptr);
    if (!offer) return;
    offer->dragged->setVisible(false);
    offer->dragged->setPosition(kOffScreen);
    // Undoes the shrinking to nothing in eat, or the food would be invisible when next carried.
    offer->dragged->setScale(1);
    offer->thumbnail->setTexture(thumbnailOf(offer->food));
}

void FoodView::refuse() {
    audio::playEffect("Anima_Rong.mp3");
    AnimalCharacter::react(animal_, "Ignore");
    scheduleOnce(
        facts_.refusalDelay, [this] { Idel(); }, kRefusalTimer);
    putFoodBack();
}

void FoodView::eat() {
    // A refusal or greeting still under way would end by calling Idel, which would unlock the
    // foods and break off the meal. Both are stopped before the meal starts.
    unschedule(kRefusalTimer);
    animal_->stopAllActions();
    const float seconds = mHelper::GetDuration(animal_, "Eat");
    if (facts_.slurps) {
        constexpr float kSlurpSeconds = 1.1f;
        slurp_ = audio::playEffect("sc2_syrup_eat.mp3");
        log::debug("Eat_duration %f", seconds);
        // For an Eat animation of 3 seconds, the chewing lasts the remaining 1.9.
        animal_->runAction(sequence(delay(kSlurpSeconds), SoundAction::create(kChewing, seconds - kSlurpSeconds)));
    } else {
        log::debug("AnimalNo %d", animalNo_);
        scatterCrumbs(seconds);
        chewing_.start(kChewing);
    }
    AnimalCharacter::react(animal_, "Eat");
    isEating_ = true;
    // The eaten food vanishes at once but carries the wait for the end of the meal.
    selected_->dragged->runAction(sequence(scaleTo(0, 0), delay(seconds), call([this] { Reset(); })));
    // The invitation to go on comes only with the first meal in this scene.
    if (!std::exchange(hasInvited_, true)) scheduleOnce(seconds, [this] { NextZoom(); });
}

void FoodView::scatterCrumbs(float mealSeconds) {
    const Crumbs& kind = facts_.crumbs;
    ParticleSystem* crumbs = addParticles(*this, "Food_eatting_plist.plist", facts_.mouth + kind.offset, 10);
    crumbs->setStartColor(kind.tint);
    crumbs->setColor(kind.tint);
    // The particles live as long as the animation, so a longer meal keeps its crumbs in the air
    // longer.
    crumbs->setLifespan(mealSeconds);
    if (kind.delay > 0) {
        crumbs->setVisible(false);
        crumbs->runAction(sequence(delay(kind.delay), show()));
    }
}

void FoodView::Reset() {
    chewing_.stop();
    // The handle is set to 0 as it is used, so a later meal does not stop the same sound again.
    audio::stopEffect(std::exchange(slurp_, 0));
    // Zebra is the last animal, so the panel opens instead of the next arrow being restored.
    if (animalNo_ == kZebra) {
        settingPanel_->OpenSettingPanel();
    } else {
        arrows_.next->setScale(1);
    }
    putFoodBack();
    Idel();
}

void FoodView::NextZoom() {
    inviteOnwards(animalNo_, *arrows_.next, *settingPanel_);
}

void FoodView::reactToTap() {
    // Returns the old value while flipping the flag, so taps alternate between the call and the
    // name.
    const bool saysName = std::exchange(isNameNext_, !isNameNext_);
    if (!saysName) splashIfInWater();
    const char* move = saysName ? "Tap2" : "Tap";
    const Ref<Action> voice = saysName ? SoundAction::create(AnimalRoster::nameVoice(animalNo_), kNameSeconds)
                                       : SoundAction::create(AnimalRoster::callSound(animalNo_), kCallSeconds);
    AnimalCharacter::react(animal_, move);
    // Waits for the longer of the two: a name of 0.85 seconds with a move of 2 seconds returns to
    // idle after 2.
    animal_->runAction(sequence(spawn(voice, delay(mHelper::GetDuration(animal_, move))), call([this] { Idel(); })));
}

void FoodView::splashIfInWater() {
    if (facts_.splash) addSplash(*this, *facts_.splash, 0.8f);
}
