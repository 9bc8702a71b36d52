/*
 * Looks up slots and animations by name for the callers and passes advertisement and sharing
 * requests on to HostBridge.
 */
#include "frame/mHelper.h"

#include "engine/base/Log.h"
#include "frame/GameState.h"
#include "frame/HostBridge.h"

void mHelper::SetOpacityItem(SkeletonNode* node, std::string_view slot, float alpha) {
    if (skeleton::Slot* found = node->findSlot(slot)) found->color.a = alpha;
}

float mHelper::GetItemOpacity(SkeletonNode* node, std::string_view slot) {
    const skeleton::Slot* found = node->findSlot(slot);
    // A missing slot reads the same as a hidden one.
    return found ? found->color.a : 0;
}

float mHelper::GetDuration(SkeletonNode* node, std::string_view animation) {
    const skeleton::Animation* found = node->data().findAnimation(animation);
    return found ? found->duration : 0;
}

void mHelper::printAllAnimation(SkeletonNode* node) {
    for (const skeleton::Animation& animation : node->data().animations) {
        engine::log::debug("%s -> duration %0.2f ", animation.name.c_str(), animation.duration);
    }
}

void mHelper::showFullScreenAd() {
    HostBridge::ShowFullAd();
}

void mHelper::shareImage() {
    HostBridge::ShowShareDailog();
}

void showFullScreenAdIfDue() {
    constexpr int kScenesToAnAd = 8;
    if (Ads_Count % kScenesToAnAd != 0) return;
    engine::log::debug("showFullScreenAd........");
    mHelper::showFullScreenAd();
    // Back to 1, not 0: 0 is a multiple of 8 too and would count as due again at once. From 1 the
    // count has seven steps to go.
    Ads_Count = 1;
}
