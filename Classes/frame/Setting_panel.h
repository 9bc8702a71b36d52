// The gear in the top left corner of every game. It lets four items hop out: back, sound, music and share.
// A game that has been played to its end opens it, and the back item pulses to invite the child to leave.
#pragma once

#include "frame/Mute.h"
#include "frame/SceneKit.h"

class Setting_panel : public engine::Layer {
public:
    // The scene's children with these tags are left out of a shared picture.
    static constexpr int kFirstUnsharedTag = 5000;
    static constexpr int kLastUnsharedTag = 5005;

    static engine::Ref<Setting_panel> create() { return engine::createLayer<Setting_panel>(); }
    bool init() override;

    void OpenSettingPanel();
    bool isOpen() const { return isOpen_; }
    bool hasInvitedToLeave() const { return hasPulsed_; }

private:
    enum ItemTag { kGear = 1001, kBack, kSound, kShare, kMusic };

    // How far each item travels in one of its four hops.
    struct Steps {
        float share, music, sound, back;
    };

    engine::MenuItem* addItem(ItemTag tag, std::string_view picture);
    void menuItemFunction(engine::MenuItem& item);
    void pressGear();
    void pressBack();
    void share();
    void setOpen(bool open, const Steps& steps);
    void setUnsharedVisible(bool visible);

    engine::Menu* menu_ = nullptr;
    engine::MenuItem* gear_ = nullptr;
    engine::MenuItem* back_ = nullptr;
    engine::MenuItem* sound_ = nullptr;
    engine::MenuItem* music_ = nullptr;
    engine::MenuItem* share_ = nullptr;
    bool isOpen_ = false;
    bool hasPulsed_ = false;
};
