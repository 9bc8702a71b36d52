// The chooser: the ten games as hanging cards on a pager, the middle one lit. A tap on it opens that game.
// Every game returns here, so this is where the values that the games count with start afresh.
#pragma once

#include "frame/SceneKit.h"
#include "frame/ScrollLayer.h"

class LevelScreen : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<LevelScreen>(); }
    bool init() override;

    void Gotoplay();
    void Set_Scroll();
    void GoBack();

private:
    void addPager();
    void introduce();
    void addHomeButton();
    void menuItemFunction(engine::MenuItem& home);
    void update(float seconds) override;
    void onTouchEnded(engine::Vec2 point);

    engine::Sprite* background_ = nullptr;  // busy while a chosen game is about to open
    std::vector<engine::Ref<engine::Node>> thumbnails_;
    ScrollLayer* pager_ = nullptr;
    engine::Vec2 beginPoint_;
};
