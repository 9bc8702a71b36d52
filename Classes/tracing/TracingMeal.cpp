/*
 * Lays a row of food along each stroke's path, serves one row at a time and has it eaten strictly
 * in order. layAlong() must have run for a stroke before serve() picks its row; eating, restoring
 * and clearing then work on that row alone. An eaten piece is merely hidden, which is how
 * bringBackEaten() finds it again. Moving the eater does not itself trigger eating.
 */
#include "tracing/TracingMeal.h"

#include "frame/SceneKit.h"
#include "frame/SoundAction.h"

using namespace engine;

namespace {

constexpr int kFoodKinds = 6;
constexpr int kFoodZ = 15;
constexpr int kEaterZ = 100;
constexpr int kCrumbsZ = 130;
constexpr float kWidestGap = 50;
constexpr float kBiteReach = 50;

bool isClearOf(const Sprite& food, const Sprite& previous) {
    return distance(food.position(), previous.position()) > kWidestGap ||
           !food.boundingBox().intersects(previous.boundingBox());
}

void popIn(Sprite* food, float wait, const Ref<Action>& appearing) {
    food->runAction(sequence(delay(wait), appearing));
    food->runAction(sequence(delay(wait), SoundAction::create("tap.mp3", 0.21)));
}

}  // namespace

// FoodKind is declared before Eater, so it is drawn by the time picture() needs it for the eater's
// texture.
TracingMeal::TracingMeal(Node& layer)
    : layer_(layer), FoodKind(randomBelow(kFoodKinds) + 1), Eater(addSprite(layer, picture(kMouthShut), {}, kEaterZ)) {}

std::string TracingMeal::picture(Picture which) const {
    return format("Eat_Obj%d_%d.png", FoodKind, which);
}

void TracingMeal::layAlong(const StrokePath& path) {
    std::vector<Sprite*>& row = Move_Arrow.emplace_back();
    // Stops one short of the last point because the heading looks ahead to path[i + 1].
    for (std::size_t i = 2; i + 1 < path.size(); ++i) {
        const Ref<Sprite> food = Sprite::create(picture(kFood));
        food->setPosition(path[i]);
        food->setRotation(heading(path[i], path[i + 1]));
        if (row.empty() || isClearOf(*food, *row.back())) row.push_back(layer_.addChild(food, kFoodZ));
    }
    // Shrunk only once the row is chosen, since the overlap test needs full-sized bounding boxes.
    for (Sprite* food : row) food->setScale(0);
}

void TracingMeal::serve(int strokeNo, float firstWait) {
    servedStroke_ = strokeNo;
    Obj_no = 0;
    for (int i = 0; Sprite * food : served()) popIn(food, firstWait + 0.15f * i++, scaleTo(0.2f, 1));
}

void TracingMeal::eatNear(Vec2 finger) {
    // Of 5 pieces, indices 0 to 3 can be eaten; an empty row also returns here, before the
    // indexing below.
    if (Obj_no + 1 >= servedCount()) return;
    Sprite* food = served()[Obj_no];
    const float away = distance(finger, food->position());
    log::debug("A  Dis %f Obj_no %d Move_Arrow[PathNo].size()%d", away, Obj_no, servedCount());
    if (!food->isVisible() || away >= kBiteReach) return;

    log::debug("PathNo ");
    audio::playEffect("eat.mp3");
    addParticles(layer_, format("Obj_Eat_%d.plist", FoodKind), food->position(), kCrumbsZ);
    food->setVisible(false);
    ++Obj_no;
}

void TracingMeal::bringBackEaten() {
    Obj_no = 0;
    for (int eaten = 0; Sprite * food : served()) {
        if (food->isVisible()) continue;
        // Scale 0 lets the piece grow from nothing after show(); until then it is hidden and
        // eatNear() will not take it.
        food->setScale(0);
        popIn(food, 0.1f + 0.1f * eaten++, sequence(show(), scaleTo(0.2f, 1)));
    }
}

void TracingMeal::clearAway() {
    for (Sprite* food : served()) {
        food->stopAllActions();  // or a piece still on its way back would appear on the finished stroke
        food->setVisible(false);
    }
}

void TracingMeal::SetCar(const Stroke& stroke, const StrokePath& path) {
    // Ends the chewing, which would otherwise go on replacing the texture set next.
    Eater->stopAllActions();
    Eater->setTexture(picture(kMouthShut));
    moveEater(path[0], stroke.heading.value_or(heading(path[0], path[1])));
    if (stroke.mirrorsEater) Eater->setFlippedX(true);
}

void TracingMeal::startChewing() {
    Eater->runAction(repeatForever(animate({picture(kMouthShut), picture(kMouthOpen)}, 0.2f)));
}

void TracingMeal::moveEater(Vec2 position, float rotation) {
    Eater->setPosition(position);
    Eater->setRotation(rotation);
}
