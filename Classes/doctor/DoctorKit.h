// The props that several of the doctor's scenes use: germs, markers, veils, medicine drops, sparkles and laughs.
#pragma once

#include "frame/SceneKit.h"
#include "frame/SoundAction.h"
#include "frame/mHelper.h"

inline constexpr float kToolFrameSeconds = 0.2f;  // for each picture of a tool that moves

// One of the eight germs, idling.
SkeletonNode* addGerm(engine::Node& parent, int number, engine::Vec2 position, float scale = 1);
// Takes the first germ that the marker touches off the list; null if there is none.
// A germ is touched in a square of side `reach` that lies above and to the right of its position.
SkeletonNode* takeTouchedGerm(std::vector<SkeletonNode*>& germs, const engine::Node& marker, float reach);

engine::Sprite* addHidden(engine::Node& parent, std::string_view file, engine::Vec2 position, int z = 0);
// Never seen: it follows the working end of a tool, and its box is the tool's reach.
engine::Sprite* addMarker(engine::Node& parent, float scale = 1);
// Dims the scene behind a close-up. It is clear until it is faded in.
engine::Sprite* addVeil(engine::Node& scene, std::string_view file);
// The ring that shows where a tool belongs. It is hidden until the tool is taken.
engine::Ref<engine::ParticleSystem> addHintRing(engine::Node& parent, engine::Vec2 position, int z = 0);
// Seen and heard when a step of a treatment is done.
void sparkle(engine::Node& scene, engine::Vec2 position, int z);

// A tool slides in or out at the height it has now.
engine::Tween glide(float seconds, const engine::Node& tool, float toX);

// A drop of medicine hangs, too small to be seen, from its top right corner; `swellAndFall` is its way down.
engine::Sprite* addDrop(engine::Node& parent, engine::Vec2 position, int z = 0);
engine::Ref<engine::Action> swellAndFall();
// The dropper's two pictures are "<stem>_1.png" and "<stem>_2.png". The scene sounds the drop as it falls.
void squeezeDropper(engine::Node& scene, engine::Sprite& dropper, const std::string& stem);

// The nearest point of the screen. A tool that stays where it is let go must not be carried beyond it.
engine::Vec2 withinReach(engine::Vec2 point);

// One of `count` laughs, counted from `first`.
std::string randomLaugh(int first = 1, int count = 10);
