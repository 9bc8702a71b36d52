// The food that is laid along each stroke, and the small creature that follows the finger and eats it.
// One of six kinds is drawn for each letter. Strokes are numbered from 1, in the order in which they are laid.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "tracing/StrokePath.h"

class TracingMeal {
public:
    explicit TracingMeal(engine::Node& layer);

    void layAlong(const StrokePath& path);
    // The stroke's food pops in, one after another, and is the next to be eaten.
    void serve(int strokeNo, float firstWait);
    // Eats the next piece if it is within reach. The last one is left until the stroke is finished.
    void eatNear(engine::Vec2 finger);
    void bringBackEaten();
    void clearAway();
    int servedCount() const { return static_cast<int>(served().size()); }

    // Sits the eater on the stroke's first point, facing along it, with its mouth shut.
    void SetCar(const Stroke& stroke, const StrokePath& path);
    void startChewing();
    void moveEater(engine::Vec2 position, float rotation);
    void hideEater() { Eater->setVisible(false); }

private:
    enum Picture { kMouthOpen = 1, kMouthShut, kFood };

    std::string picture(Picture which) const;
    const std::vector<engine::Sprite*>& served() const { return Move_Arrow[servedStroke_ - 1]; }

    engine::Node& layer_;
    int FoodKind;
    engine::Sprite* Eater;
    std::vector<std::vector<engine::Sprite*>> Move_Arrow;  // each stroke's food, in order
    int servedStroke_ = 1;
    int Obj_no = 0;  // the next piece to eat
};
