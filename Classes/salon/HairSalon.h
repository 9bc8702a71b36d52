// The hair salon: one of four animals in the snow, with hair made of single strands and ten tools to style it.
// Play is free and nothing is kept. What each tool does to the strands is in StrandTools.cpp.
#pragma once

#include <bitset>

#include "frame/Arrow.h"
#include "frame/SceneKit.h"
#include "frame/SoundLoop.h"
#include "salon/ColorPanel.h"
#include "salon/Strand.h"
#include "salon/ToolRack.h"

struct SalonAnimal;

inline constexpr const char* kSprayDot = "Tavrelo_HairParticleImage.png";  // what the colour spray leaves on a strand

class HairSalon : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneWith<HairSalon>(); }
    bool init() override;

    // Those in front of the portrait, then those behind it.
    const std::vector<Strand*>& strands() const { return strands_; }

    // Chooses a tool.
    void scrollTouchHandler(SalonTool tool);
    void Color_ClosePanel();

    // The tools, each at work under a finger.
    void HairOilMethod(engine::Vec2 point);
    void CombMethod(engine::Vec2 point);
    void BlowerMethod(engine::Vec2 point);
    void SccisorMethod(engine::Vec2 point);
    void TrimmerMethod(engine::Vec2 point);
    void RazorMethod(engine::Vec2 point);
    void StraightMethod(engine::Vec2 point);
    void SoftCurlMethod(engine::Vec2 point);
    void CurlMethod(engine::Vec2 point);
    void ColorMethod(engine::Vec2 point);

private:
    engine::Sprite* addSnowscape();
    void addToolEffects();
    void addAnimal(const SalonAnimal& animal);
    void SetDefaultHait(const Hairdo& hairdo);
    void SetPreviousRotation();
    void listenToFingers();

    bool onTouchBegan(engine::Vec2 worldPoint);
    void onTouchMoved(engine::Vec2 point);
    void onTouchEnded();
    void gotoNextAnimal();
    void pickColor(const ColorPanel::Swatch& swatch);
    void startFlutter();
    void applyTools(engine::Vec2 point);
    void parkParticles();

    void blowDry(engine::Vec2 point);
    void reshape(engine::Vec2 point, HairType type);
    bool isUnderRazor(const Strand& strand, engine::Vec2 point) const;
    engine::Rect toolDotAt(engine::Vec2 point, float scale) const;
    bool shorten(Strand& strand, engine::Vec2 point);
    // Drops the piece that a cut at this ratio takes off the strand.
    void ParticleGenerator(const Strand& strand, engine::Vec2 point, float ratio);
    void addSprayDot(const Strand& strand, engine::Vec2 point);

    std::vector<Strand*> strands_;
    ToolRack toolRack_;
    ColorPanel* colorPanel_ = nullptr;
    Arrow* nextArrow_ = nullptr;
    engine::ParticleSystem* dryerParticle_ = nullptr;
    engine::ParticleSystem* magicParticle_ = nullptr;
    engine::Sprite* toolDot_ = nullptr;  // never seen: its size is how far the oil and the razor reach

    std::bitset<kSalonToolCount + 1> isToolOn_;  // by SalonTool
    SoundLoop toolSound_;
    engine::Color chosenColor_;
    engine::Vec2 touchBeganPoint_;
    engine::Vec2 lastMovePoint_;
};
