// Spelling: the letters of the animal's name float about it as tiles, and the child drags them, from left to right,
// on to a row of panels. The finished word is then spelled aloud and the animal cheers.
#pragma once

#include "cards/SpellingTable.h"
#include "frame/Arrow.h"
#include "frame/Setting_panel.h"
#include "frame/mHelper.h"

class SpelingView : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<SpelingView>(); }
    bool init() override;

    void Complet();
    void NextZoom();

private:
    struct Tile {
        char letter;
        engine::Vec2 home;
        engine::Sprite* sprite;
        engine::Sprite* glow;
    };

    struct Panel {
        char letter;
        engine::Sprite* board;
        engine::Label* label;
        engine::Sprite* hintLight;
    };

    void addAnimalOnItsStand();
    void addWord();
    void addTile(char letter, engine::Vec2 home);
    void addPanel(char letter, float x, float scale);
    void hintAtNextPanel();

    void onTouchBegan(engine::Vec2 point);
    void onTouchMoved(engine::Vec2 point);
    void onTouchEnded(engine::Vec2 point);
    void fillNextPanel();
    void sendHeldTileHome();
    void spellAloud();
    void goToNextAnimal();

    const int animalNo_ = AnimalNo;
    Setting_panel* settingPanel_ = nullptr;
    SkeletonNode* character_ = nullptr;
    Arrow* nextButton_ = nullptr;
    std::vector<Tile> tiles_;
    std::vector<Panel> panels_;
    Tile* heldTile_ = nullptr;
    size_t nextPanel_ = 0;
};
