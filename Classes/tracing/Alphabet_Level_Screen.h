// The way into letter tracing: two hanging cards, "AB" and "ab", of which the child picks one.
// Only the point at which the finger lifts counts.
#pragma once

#include "frame/SceneKit.h"

class Alphabet_Level_Screen : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<Alphabet_Level_Screen>(); }
    bool init() override;

private:
    enum class Case { kNone, kCapital, kSmall };

    void addBackItem();
    engine::Sprite* addCard(const std::string& letters, float x);
    void onTouchEnded(engine::Vec2 point);
    void choose(Case chosen, engine::Sprite* card);
    void menuItemFunction(engine::MenuItem& item);
    void GotoPlay();
    void GoBack();

    engine::Sprite* capitalCard_ = nullptr;
    engine::Sprite* smallCard_ = nullptr;
    Case chosen_ = Case::kNone;
};
