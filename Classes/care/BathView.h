// The bath: the child soaps, showers, towels and blow-dries one of four animals, and dresses it up. Play is free.
// BathView.cpp builds the scene and hands out the touches, to BathViewWashing.cpp and BathViewDressUp.cpp.
#pragma once

#include <array>

#include "care/Coat.h"
#include "care/Stickers.h"
#include "frame/Arrow.h"
#include "frame/SoundLoop.h"

class BathView : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<BathView>(); }
    static engine::Ref<BathView> create() { return engine::createLayer<BathView>(); }
    bool init() override;

    void SetSoap();
    void Idel();

    // The kinds of Char_expretion.
    enum Reaction { kCapReaction = 1, kGogglesReaction };

    void HideBath();
    void Select(engine::Button& sender, engine::Button::TouchEvent event);
    void SetObject(int index);
    void Char_expretion(int kind);
    void tryBasicToolsGesturesMoved(engine::Node& sticker, const engine::Touch& first, const engine::Touch& second);

private:
    // The side buttons, from the top.
    enum ItemMode { kSwitch = 1, kCaps, kGoggles, kStickers };

    struct Tool {
        std::string_view iconPicture;  // the shower has no icon: it is picked where it hangs
        std::string_view animation;
        std::string_view sound;
        engine::Sprite* icon = nullptr;
        engine::Sprite* sprite = nullptr;
    };

    // Ten slots, of which the animal wears one or none.
    struct Wear {
        std::string_view slotPrefix;
        engine::Vec2 anchor;
        Reaction reaction;
        int choice = 0;
    };

    static constexpr const char* kIdleTimer = "idle";

    void addScenery();
    void addAnimal();
    void addNextArrow();
    void listenToFingers();
    void onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Vec2 point);
    void onTouchEnded(engine::Vec2 point);
    void emptyHands();
    void goToNextAnimal();
    void update(float seconds) override;

    // Washing
    void addTools();
    void setToolsAtHand(bool atHand);
    void pickTool(engine::Vec2 point);
    void useTool(engine::Vec2 point);
    bool rubBody(engine::Vec2 point);
    engine::Rect contactAround(engine::Vec2 point) const;
    void putToolsBack();
    void startToolAnimation();

    // Dress-up
    void addSideButtons();
    void addItemLists();
    void pressSideButton(engine::Vec2 point);
    void enterDressUp();
    void leaveDressUp();
    void setBathroomShown(bool shown);
    void toggle(Wear& wear, int index);
    void putOn(Wear& wear, int choice);
    void moveSticker(engine::Vec2 point);
    bool isInBathroom() const { return bathroom_->isVisible(); }
    engine::ScrollView* itemList() const { return itemLists_[itemMode_ - kCaps]; }

    const BathAnimal& facts_ = bathAnimal(AnimalNo);
    engine::Sprite* bathroom_ = nullptr;
    engine::Sprite* shallows_ = nullptr;  // null in a room without a pool
    SkeletonNode* animal_ = nullptr;
    Arrow* nextArrow_ = nullptr;

    Coat coat_{*this, facts_};
    engine::Sprite* bodyMask_ = nullptr;
    Tool soap_{"Soap.png", "Soap_Apply", "soap_mask.mp3"};
    Tool towel_{"Towel.png", "Towel_Apply", "towel.mp3"};
    Tool dryer_{"Dryer.png", "Dryer_Apply", "Tavrelo_hair dryer.mp3"};
    Tool shower_{{}, "Shower_Apply", "p1_p2_p4_shower.mp3"};
    engine::Node* showerSpray_ = nullptr;
    Tool* currentTool_ = nullptr;
    SoundLoop toolSound_;
    bool isToolAnimationPlaying_ = false;

    std::array<engine::Sprite*, 4> sideButtons_{};
    engine::Sprite* dressPanel_ = nullptr;
    std::array<engine::ScrollView*, 3> itemLists_{};
    ItemMode itemMode_ = kGoggles;
    bool hasPlayedDressVoice_ = false;
    Wear cap_{"Cap_", facts_.capAnchor, kCapReaction};
    Wear goggles_{"Goggles_", facts_.gogglesAnchor, kGogglesReaction};
    Stickers stickers_{*this};
    engine::Vec2 stickerTarget_ = winCenter();
};
