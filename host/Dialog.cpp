/*
 * Builds the panel out of sprites and turns a finger's press and lift into an answer. The two
 * factories construct the dialog and then add its buttons; hear() tells the answers apart by
 * comparing the pressed sprite with yes_. The sprite pointers only refer to children held by the
 * node tree, and a null no_ means that there is no cross.
 */
#include "host/Dialog.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/storage/Files.h"

namespace host {
namespace {

using namespace engine;

constexpr Color kShade{20, 14, 40, 150};
constexpr Vec2 kLift{0, 20};  // makes up for the buttons that hang below the panel
constexpr float kPressedScale = 0.88f;

// In the panel's space.
constexpr float kButtonY = 42;
constexpr float kButtonOffset = 120;
constexpr Rect kMount{64, 212, 512, 384};
constexpr float kLineX = 126;
constexpr float kLineWidth = 464;
constexpr float kFolderLineY = 174;
constexpr float kFileLineY = 146;

const TextStyle kLineStyle{.font = "Chalkboard.ttf", .size = 22, .color = {122, 62, 24}};

// A single pixel is stretched over the screen, so its scale equals the size in units.
// Premultiplying by the alpha of 150 turns the red of 20 into about 12.
Ref<Sprite> shadeOver(Size screen) {
    Bitmap pixel(1, 1);
    pixel.at(0, 0) = premultiplied(kShade);
    Ref<Sprite> shade = Sprite::create(make<Texture>(pixel));
    shade->setPosition(screen.center());
    shade->setScale(screen.width, screen.height);
    return shade;
}

// Keeps the proportions and never enlarges. In a room of 512 by 384, a node of 1024 by 384 is
// scaled by 0.5, the smaller of 0.5 and 1.
void shrinkToFit(Node& node, Size room) {
    const Size size = node.contentSize();
    if (size.width > room.width || size.height > room.height) {
        node.setScale(std::min(room.width / size.width, room.height / size.height));
    }
}

}  // namespace

Ref<Dialog> Dialog::question(std::string_view panel) {
    auto dialog = make<Dialog>(panel);
    dialog->no_ = dialog->addButton("Host_No.png", -kButtonOffset);
    dialog->yes_ = dialog->addButton("Host_Yes.png", kButtonOffset);
    return dialog;
}

Ref<Dialog> Dialog::shareSheet(const std::filesystem::path& picture) {
    auto dialog = make<Dialog>("Host_Share.png");
    dialog->addPicture(picture);
    // Joining an empty name adds a closing slash, which shows the line to be a folder.
    dialog->addLine(picture.parent_path() / "", kFolderLineY);
    dialog->addLine(picture.filename(), kFileLineY);
    dialog->yes_ = dialog->addButton("Host_Yes.png", 0);
    return dialog;
}

Dialog::Dialog(std::string_view panel) {
    const Size screen = director().winSize();
    addChild(shadeOver(screen));
    panel_ = addChild(Sprite::create(panel));
    panel_->setPosition(screen.center() + kLift);
}

Sprite* Dialog::addButton(std::string_view picture, float offset) {
    Sprite* button = panel_->addChild(Sprite::create(picture));
    button->setPosition({panel_->contentSize().center().x + offset, kButtonY});
    return button;
}

// Read past the texture cache, which could still hold an earlier picture of the same name.
void Dialog::addPicture(const std::filesystem::path& file) {
    std::string reason;
    const std::optional<std::string> bytes = files::readPath(file, reason);
    const std::optional<Bitmap> bitmap = bytes ? Bitmap::fromPng(*bytes, reason) : std::nullopt;
    // The sheet still opens without its picture, and still names the file.
    if (!bitmap) return log::warn("%s: %s", file.c_str(), reason.c_str());

    Sprite* picture = panel_->addChild(Sprite::create(make<Texture>(*bitmap)));
    picture->setPosition(kMount.center());
    shrinkToFit(*picture, kMount.size());
}

void Dialog::addLine(const std::string& text, float y) {
    Label* line = panel_->addChild(Label::create(text, kLineStyle));
    // Anchored at its left end, a line that is shrunk still starts at kLineX.
    line->setAnchor({0, 0.5f});
    line->setPosition({kLineX, y});
    // The line's own height is given as the room, so only the width can shrink it: 580 wide
    // becomes 464 at a scale of 0.8.
    shrinkToFit(*line, {kLineWidth, line->contentSize().height});
}

// Follows one finger at a time: while a button is held, other fingers are ignored.
Dialog::Answer Dialog::hear(const FingerEvent& event) {
    if (!pressed_ && event.phase == FingerEvent::kDown) {
        pressed_ = buttonAt(event.point);
        pressingFinger_ = event.finger;
        if (pressed_) pressed_->setScale(kPressedScale);
    }
    const bool lifts = event.phase == FingerEvent::kUp || event.phase == FingerEvent::kCancel;
    if (!pressed_ || event.finger != pressingFinger_ || !lifts) return Answer::None;

    Sprite* button = std::exchange(pressed_, nullptr);
    // Restored before buttonAt() looks again, so the lift is tested against the full button and
    // not the pressed, smaller one.
    button->setScale(1);
    if (event.phase == FingerEvent::kCancel || buttonAt(event.point) != button) return Answer::None;
    return button == yes_ ? Answer::Yes : Answer::No;
}

Sprite* Dialog::buttonAt(Vec2 point) const {
    for (Sprite* button : {yes_, no_}) {
        if (button && button->boundingBox().contains(panel_->toNodeSpace(point))) return button;
    }
    return nullptr;
}

}  // namespace host
