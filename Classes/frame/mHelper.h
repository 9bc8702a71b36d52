// Small services for every screen: single slots of a skeleton, the length of its animations, and two host requests.
// A slot or an animation that the skeleton lacks is left alone and reads as 0.
#pragma once

#include <string_view>

#include "skeleton/SkeletonNode.h"

using skeleton::SkeletonNode;

class mHelper {
public:
    mHelper() = delete;

    static void hideSlot(SkeletonNode* node, std::string_view slot) { SetOpacityItem(node, slot, 0); }
    static void showSlot(SkeletonNode* node, std::string_view slot) { SetOpacityItem(node, slot, 1); }
    static void SetOpacityItem(SkeletonNode* node, std::string_view slot, float alpha);
    static float GetItemOpacity(SkeletonNode* node, std::string_view slot);
    static float GetDuration(SkeletonNode* node, std::string_view animation);  // seconds
    static void printAllAnimation(SkeletonNode* node);
    static void SetMultiTouch(bool) {}

    static void showFullScreenAd();
    static void shareImage();
};

// The next arrows' rule: an advertisement whenever Ads_Count has reached a multiple of 8.
void showFullScreenAdIfDue();
