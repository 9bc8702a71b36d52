/*
 * Stands between the player's input, the game and at most one dialog. The game calls the static
 * methods, which reach the instance through current_, so only one may exist at a time. They just
 * store a dialog and its action; a later finger or back key leads to answer(), which closes the
 * one and may run the other.
 */
#include "host/HostActivity.h"

#include "engine/app/Director.h"
#include "engine/app/NativeInterface.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace host {
namespace {

using namespace engine;

constexpr const char* kSharedPicture = "Image_Save.png";

void offer(const char* name, void (*method)()) {
    // The signature is JNI's for a method without arguments or result.
    native::offer({"HostActivity", name, "()V"}, method);
}

void sendBackKey() {
    director().keyReleased(KeyCode::Back);
}

void sendToGame(const FingerEvent& event) {
    switch (event.phase) {
        case FingerEvent::kDown: return director().touchBegan(event.finger, event.point);
        case FingerEvent::kMove: return director().touchMoved(event.finger, event.point);
        case FingerEvent::kUp: return director().touchEnded(event.finger, event.point);
        case FingerEvent::kCancel: return director().touchCancelled(event.finger);
    }
}

}  // namespace

HostActivity::HostActivity() {
    current_ = this;
    offer("showFullAd", showFullAd);
    offer("showExitDialog", showExitDialog);
    offer("OpenKeyBackDialog", OpenKeyBackDialog);
    offer("ShowShareDailog", ShowShareDailog);
}

HostActivity::~HostActivity() {
    // Withdrawn first, as the offered methods go through current_.
    native::withdrawAll();
    current_ = nullptr;
}

void HostActivity::showFullAd() {
    log::warn("The game asked for an advertisement; this host shows none");
}

void HostActivity::showExitDialog() {
    current_->show(Dialog::question("Host_Exit.png"), [] { current_->finish(); });
}

void HostActivity::OpenKeyBackDialog() {
    current_->show(Dialog::question("Host_Back.png"), sendBackKey);
}

void HostActivity::ShowShareDailog() {
    current_->show(Dialog::shareSheet(files::writableFolder() / kSharedPicture), [] {});
}

// A finger that was down before the dialog opened still ends in the game; the game ignores those it never saw land.
void HostActivity::hear(const FingerEvent& event) {
    // Taken before the game hears the event, so a lift that makes the game open a dialog is not
    // heard by that dialog too. The reference also keeps the dialog alive throughout.
    const Ref<Dialog> open = dialog_;
    if (!open || event.phase != FingerEvent::kDown) sendToGame(event);
    if (open) answer(open->hear(event));
}

void HostActivity::pressBack() {
    dialog_ ? answer(Dialog::Answer::No) : sendBackKey();
}

void HostActivity::show(Ref<Dialog> dialog, std::function<void()> onYes) {
    // Replaces a dialog that is still open, whose action is then never run.
    dialog_ = std::move(dialog);
    onYes_ = std::move(onYes);
}

void HostActivity::answer(Dialog::Answer answer) {
    if (answer == Dialog::Answer::None) return;
    dialog_ = nullptr;
    // Dialog and action are both cleared before the action runs, so it may lead to a new dialog
    // without that one being wiped.
    if (answer == Dialog::Answer::Yes) std::exchange(onYes_, nullptr)();
}

}  // namespace host
