// The letter card: the animal comes on in its habitat while "A a", "is for" and its name are shown and spoken.
// Two arrows turn to the neighbouring cards.
#pragma once

#include "cards/CardTable.h"
#include "frame/Arrow.h"
#include "frame/Setting_panel.h"
#include "frame/mHelper.h"

class FlashCard : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<FlashCard>(); }
    bool init() override;

    void Play_Rand();
    void Idel();
    void NextZoom();

private:
    void addAnimal();
    void addHabitat();
    void enter(const WalkIn& walk);
    void enter(const PopUp& popUp);
    void addWords();

    const int animalNo_ = AnimalNo;
    const LetterCardHabitat& card_ = letterCardHabitat(animalNo_);
    Setting_panel* settingPanel_ = nullptr;
    SkeletonNode* animal_ = nullptr;
    AlphabetArrows arrows_;
};
