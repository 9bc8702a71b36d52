/*
 * Holds the running scene and the one asked for next, and swaps them only between handlers. Time
 * and input go to the running scene, and after each the requested change is carried out, so a
 * scene is not replaced while its own code runs. Each change also drops touches and cached
 * resources that the old scene leaves behind. Drawing goes through a target pushed on the renderer
 * and popped afterwards.
 */
#include "engine/app/Director.h"

#include "engine/audio/Audio.h"
#include "engine/base/Events.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Director& director() {
    static Director theOne;
    return theOne;
}

Size Director::winSize() const {
    return designSize_.value_or(Size{static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)});
}

void Director::replaceScene(Ref<Scene> scene) {
    // A scene that was asked for but is now superseded never entered, yet it is told to leave too.
    // A null scene merely withdraws the request.
    if (next_) next_->leave();
    next_ = std::move(scene);
}

bool Director::open() {
    return renderer::open();
}

void Director::close() {
    replaceScene(nullptr);
    dispatcher_.forgetTouches();
    if (running_) std::exchange(running_, nullptr)->leave();
    renderer::close();
    // Comes after both scenes have been let go, since what they still held would count as used.
    releaseUnused();
    designSize_.reset();
    isAnimating_ = true;
}

void Director::resize(int pixelsWide, int pixelsHigh, int left, int bottom) {
    // A window without width or height counts as one pixel, so a size taken from it is not zero.
    pixelsWide_ = std::max(1, pixelsWide);
    pixelsHigh_ = std::max(1, pixelsHigh);
    left_ = left;
    bottom_ = bottom;
}

void Director::addCache(void (*release)()) {
    if (std::ranges::find(caches_, release) == caches_.end()) caches_.push_back(release);
}

void Director::tick(float seconds) {
    // While stopped, a requested scene is not entered from here either; input can still bring it
    // in through deliver().
    if (!isAnimating_) return;
    // A scene that has asked to be replaced is over: nothing in it may start a sound or ask again.
    if (running_) Scheduler::advance(*running_, seconds, [this] { return !next_; });
    changeSceneIfAsked();
}

void Director::draw(Node* overlay) {
    renderer::pushTarget(window());
    drawScene();
    if (overlay) overlay->visit();
    renderer::popTarget();
}

Bitmap Director::screenshot() {
    renderer::pushTarget(window());
    drawScene();
    Bitmap picture = renderer::readPixels();
    renderer::popTarget();
    // Blending can leave alpha below 255 in the window's pixels, which would make the picture
    // partly transparent.
    for (Color& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

// Clears the whole window, the bands beside the game's part too.
void Director::drawScene() {
    renderer::clear(kBlack);
    if (running_) running_->visit();
}

void Director::touchBegan(int finger, Vec2 location) {
    deliver([&] { dispatcher_.touchBegan(*running_, finger, location); });
}

void Director::touchMoved(int finger, Vec2 location) {
    deliver([&] { dispatcher_.touchMoved(finger, location); });
}

void Director::touchEnded(int finger, Vec2 location) {
    deliver([&] { dispatcher_.touchEnded(finger, location); });
}

void Director::touchCancelled(int finger) {
    deliver([&] { dispatcher_.touchCancelled(finger); });
}

void Director::keyReleased(KeyCode key) {
    deliver([&] { dispatcher_.keyReleased(*running_, key); });
}

void Director::deliver(const std::function<void()>& input) {
    // A request still waiting is carried out first, so the input reaches the new scene. The inputs
    // dereference running_, hence the test before the call.
    changeSceneIfAsked();
    if (running_) input();
    changeSceneIfAsked();
}

void Director::changeSceneIfAsked() {
    if (!next_) return;
    dispatcher_.forgetTouches();
    if (running_) running_->leave();
    // next_ is empty before enter() is called, so a scene that asks for another while entering
    // makes a new request, which waits for the next check.
    running_ = std::exchange(next_, nullptr);
    running_->enter();
    // Only after the new scene has entered, so that what both scenes use stays loaded.
    releaseUnused();
    report(EventKind::Scene, running_->name());
}

void Director::releaseUnused() {
    // The caches go first, since what they let go of may be the last use of a texture.
    for (const auto release : caches_) release();
    Texture::releaseUnused();
    closeFonts();
    audio::releaseUnused();
}

}  // namespace engine
