// Builds and animates a roster animal the same way in every game. Where it stands, and whether it has
// a shadow, is the scene's own business.
#pragma once

#include "frame/mHelper.h"
#include "tracing/AnimalRoster.h"

namespace AnimalCharacter {

// Enough idle entries to outlast any scene.
inline constexpr int kLongIdle = 500;

// With nothing queued.
engine::Ref<SkeletonNode> create(int animalNo);

void hideAccessories(SkeletonNode* node, int animalNo, bool keepRedEye = false);

// Idle entries, every third with a blink, behind whatever track 0 holds.
void appendIdle(SkeletonNode* node, int count = kLongIdle);
// The same in place of all that was queued.
void queueIdle(SkeletonNode* node, int count = kLongIdle);

// Breaks off whatever the animal does, plays the animation `times` times, and appends idle entries on track 0.
void react(SkeletonNode* node, std::string_view name, int times = 1, int track = 0, int idleCount = 0);

}  // namespace AnimalCharacter
