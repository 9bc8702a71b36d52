// A skeleton with its atlas: the atlas's text, a zero byte, then the skeleton's JSON. Each animation is played
// through, as a skeleton node would.
#include "Fuzzing.h"
#include "skeleton/FormatError.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzzing::bytesOf(data, size);
    const std::size_t split = bytes.find('\0');
    if (split == bytes.npos) return 0;
    try {
        const skeleton::Atlas atlas = skeleton::readAtlas(bytes.substr(0, split));
        skeleton::Skeleton pose(
            std::make_shared<skeleton::SkeletonData>(skeleton::readSkeleton(bytes.substr(split + 1), atlas)));
        for (const skeleton::Animation& animation : pose.data().animations) {
            for (const float share : {0.0f, 0.3f, 1.0f, 2.0f}) {
                pose.apply(animation, share * animation.duration);
                if (pose.quads().size() > pose.data().slots.size()) __builtin_trap();
                pose.bounds();
            }
            pose.setToSetupPose();
        }
    } catch (const skeleton::FormatError&) {
    }
    return 0;
}
