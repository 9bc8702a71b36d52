// The chooser of the bath and of the hair salon: four hanging cards, one for each of the game's animals.
// Category says which of the two games it serves.
#pragma once

#include <array>

#include "frame/Arrow.h"
#include "frame/SceneKit.h"

class Bath_LevelScreen : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Bath_LevelScreen>(); }
    bool init() override;

    void GotoPlay();
    void GotoBack();

private:
    void addThumbnails();
    void onTouchBegan(engine::Vec2 point);
    void onTouchEnded(engine::Vec2 point);

    std::array<engine::Sprite*, 4> thumbnails_{};
    Arrow* backButton_ = nullptr;
    bool hasChosen_ = false;
};
