/*
 * Creates a roster animal's skeleton, hides its accessory slots and fills its animation tracks.
 */
#include "tracing/AnimalCharacter.h"

#include "tracing/AccessorySlots.h"

namespace AnimalCharacter {

engine::Ref<SkeletonNode> create(int animalNo) {
    return SkeletonNode::create(AnimalRoster::mixedName(animalNo));
}

void hideAccessories(SkeletonNode* node, int animalNo, bool keepRedEye) {
    for (const std::string& slot : AccessorySlots::of(animalNo)) {
        if (!keepRedEye || slot != AccessorySlots::kRedEye) mHelper::hideSlot(node, slot);
    }
}

void appendIdle(SkeletonNode* node, int count) {
    // A count of 5 queues Idle, Idle, Idle_EB, Idle, Idle.
    for (int i = 1; i <= count; ++i) node->addAnimation(0, i % 3 == 0 ? "Idle_EB" : "Idle");
}

void queueIdle(SkeletonNode* node, int count) {
    node->clearTracks();
    appendIdle(node, count);
}

void react(SkeletonNode* node, std::string_view name, int times, int track, int idleCount) {
    // Without this the reaction would wait behind the idle entries still queued on its track,
    // which may be hundreds.
    node->clearTracks();
    for (int i = 0; i < times; ++i) node->addAnimation(track, name);
    appendIdle(node, idleCount);
}

}  // namespace AnimalCharacter
