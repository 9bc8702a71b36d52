// Runs one scene at a time: gives it the host's frames, touches and keys, and stretches its design area over the
// window.
#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/input/Dispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {

class Director {
public:
    // For the game.

    // The design resolution once it is set; until then the window's size in pixels.
    Size winSize() const;
    void setDesignResolution(Size size) { designSize_ = size; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    void startAnimation() { isAnimating_ = true; }
    void stopAnimation() { isAnimating_ = false; }

    // Takes effect when the running handler has returned; the last request wins. Also runs the first scene.
    void replaceScene(Ref<Scene> scene);
    Scene* runningScene() const { return running_.get(); }

    // For the host.

    // Needs a current GL context. `close` lets go of the scene and of all that is cached.
    bool open();
    void close();
    // The part of the window that the game is drawn in, from the window's bottom left. Around it the window is black.
    void resize(int pixelsWide, int pixelsHigh, int left = 0, int bottom = 0);
    // Registers a cache to be told, after each change of scene and on closing, to let go of what nothing uses.
    void addCache(void (*release)());

    float frameInterval() const { return frameInterval_; }
    RenderTarget window() const { return {0, pixelsWide_, pixelsHigh_, winSize(), left_, bottom_}; }

    // Lets the time pass, unless the animation is stopped.
    void tick(float seconds);
    // Draws the scene into the window, and over it the host's own node if it has one.
    void draw(Node* overlay = nullptr);
    Bitmap screenshot();

    // Locations are in design units.
    void touchBegan(int finger, Vec2 location);
    void touchMoved(int finger, Vec2 location);
    void touchEnded(int finger, Vec2 location);
    void touchCancelled(int finger);
    void keyReleased(KeyCode key);

private:
    void deliver(const std::function<void()>& input);
    void drawScene();
    void changeSceneIfAsked();
    void releaseUnused();

    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    int left_ = 0;
    int bottom_ = 0;
    std::optional<Size> designSize_;
    float frameInterval_ = 1.0f / 60;
    bool isAnimating_ = true;
    Ref<Scene> running_;
    Ref<Scene> next_;
    Dispatcher dispatcher_;
    std::vector<void (*)()> caches_;
};

Director& director();

}  // namespace engine
