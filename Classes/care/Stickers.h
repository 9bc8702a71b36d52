// The stickers of the dress-up, and the fingers that hold one. The sticker that was placed or grabbed last
// lies on top and shows a button that removes it.
#pragma once

#include <optional>
#include <vector>

#include "frame/SceneKit.h"

class Stickers {
public:
    explicit Stickers(engine::Node& scene) : scene_(scene) {}

    // The new sticker is grabbed already, so the next touch drags it wherever that touch begins.
    void add(int number, engine::Vec2 place);
    void removeAll();

    // Whether the touch has joined a gesture, closed a sticker or grabbed one.
    bool take(engine::Touch& touch);
    // Ends the gesture; a touch that held nothing hides the close button.
    void endTouch();
    void letGo() { grabbed_ = nullptr; }

    engine::Sprite* grabbed() const { return grabbed_; }
    const std::vector<engine::Ref<engine::Touch>>& touches() const { return touches_; }
    // By how much the fingers have turned since the last call of this gesture, in degrees.
    float turnTo(float angle);

    void keepCloseButtons();

private:
    struct Sticker {
        engine::Sprite* picture;
        engine::Sprite* closeButton;
    };

    bool closeAt(engine::Vec2 point);
    bool grabAt(engine::Vec2 point);
    void grab(engine::Sprite* sticker);

    engine::Node& scene_;
    std::vector<Sticker> stickers_;
    int topZ_ = 1;
    engine::Sprite* grabbed_ = nullptr;
    engine::Sprite* last_ = nullptr;
    std::vector<engine::Ref<engine::Touch>> touches_;
    std::optional<float> previousAngle_;
};
