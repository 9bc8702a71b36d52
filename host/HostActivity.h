// The services that the game asks of its host, by name and signature: the advertisement, which is only logged,
// the exit and back dialogs, and the share sheet. A request returns at once.
// Fingers and the back key pass through here, so that an open dialog gets them in place of the game.
#pragma once

#include "host/Dialog.h"

namespace host {

class HostActivity {
public:
    HostActivity();
    HostActivity(const HostActivity&) = delete;
    HostActivity& operator=(const HostActivity&) = delete;
    ~HostActivity();

    void hear(const FingerEvent& event);
    void pressBack();  // closes an open dialog, as the cross does

    void finish() { isFinished_ = true; }
    bool isFinished() const { return isFinished_; }
    Dialog* dialog() const { return dialog_.get(); }

private:
    static void showFullAd();
    static void showExitDialog();
    static void OpenKeyBackDialog();
    static void ShowShareDailog();

    void show(engine::Ref<Dialog> dialog, std::function<void()> onYes);
    void answer(Dialog::Answer answer);

    static inline HostActivity* current_ = nullptr;

    engine::Ref<Dialog> dialog_;
    std::function<void()> onYes_;
    bool isFinished_ = false;
};

}  // namespace host
