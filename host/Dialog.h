// A wordless panel over the dimmed game, with a tick and perhaps a cross.
// It is drawn by the host and belongs to no scene, so the game runs on beneath it.
#pragma once

#include <filesystem>

#include "engine/scene/Sprite.h"
#include "host/Fingers.h"

namespace host {

class Dialog : public engine::Node {
public:
    enum class Answer { None, Yes, No };

    // The panel's picture asks the question.
    static engine::Ref<Dialog> question(std::string_view panel);
    // Shows a saved picture and where it lies.
    static engine::Ref<Dialog> shareSheet(const std::filesystem::path& picture);

    explicit Dialog(std::string_view panel);

    // A button answers when the finger that pressed it lifts over it.
    Answer hear(const FingerEvent& event);

private:
    engine::Sprite* addButton(std::string_view picture, float offset);
    void addPicture(const std::filesystem::path& file);
    void addLine(const std::string& text, float y);
    engine::Sprite* buttonAt(engine::Vec2 point) const;

    engine::Sprite* panel_ = nullptr;
    engine::Sprite* yes_ = nullptr;
    engine::Sprite* no_ = nullptr;
    engine::Sprite* pressed_ = nullptr;
    int pressingFinger_ = 0;
};

}  // namespace host
