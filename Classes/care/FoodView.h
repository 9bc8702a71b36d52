// Feeding: the animal in its habitat, and three foods on a side panel, of which it eats one.
// The child drags a food to its mouth; it eats the right one and turns away from the others.
#pragma once

#include "care/FeedingTable.h"
#include "frame/Arrow.h"
#include "frame/Setting_panel.h"
#include "frame/SoundLoop.h"
#include "frame/mHelper.h"

class FoodView : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<FoodView>(); }
    bool init() override;

    void Idel();
    void Reset();
    void NextZoom();

private:
    struct Offer {
        Food food{};
        engine::Sprite* thumbnail = nullptr;
        engine::Sprite* dragged = nullptr;  // hidden and off the screen unless it is being carried
    };

    void addAnimalInItsHabitat();
    void addFoods();
    void greet();

    bool onTouchBegan(engine::Vec2 point);
    void onTouchMoved(engine::Vec2 point);
    void onTouchEnded(engine::Vec2 point);
    void putFoodBack();
    void refuse();
    void eat();
    void scatterCrumbs(float mealSeconds);
    void reactToTap();
    void splashIfInWater();

    const int animalNo_ = AnimalNo;
    const Feeding& facts_ = feeding(animalNo_);
    Setting_panel* settingPanel_ = nullptr;
    SkeletonNode* animal_ = nullptr;
    engine::Sprite* mouthMarker_ = nullptr;
    AlphabetArrows arrows_;
    std::array<Offer, 3> offers_;
    Offer* selected_ = nullptr;
    SoundLoop chewing_;
    engine::audio::EffectId slurp_ = 0;  // the bear's syrup, which the end of the meal cuts short
    bool isEating_ = false;
    bool hasInvited_ = false;  // the next arrow pulses, or the fly-out opens, after the first meal
    bool isNameNext_ = false;  // taps on the animal give its call and its name in turn
};
