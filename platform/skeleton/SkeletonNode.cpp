/*
 * Loads a skeleton and its page once per stem, then plays, poses and draws it. The constructor
 * fetches the shared Files and hands their data to the Skeleton; update() moves the tracks on and
 * poses the skeleton from them, and draw() lays the page over the resulting quads. When either
 * file fails, the node keeps working on empty data and a null page.
 */
#include "skeleton/SkeletonNode.h"

#include <map>

#include "engine/base/Events.h"
#include "engine/graphics/Renderer.h"
#include "engine/storage/Files.h"
#include "skeleton/FormatError.h"
#include "skeleton/SkeletonReader.h"

namespace skeleton {
namespace {

template <typename Parse>
auto readFile(std::string_view file, Parse parse) -> std::optional<decltype(parse(""))> {
    const std::optional<std::string> text = engine::files::read(file);
    try {
        if (text) return parse(*text);
    } catch (const FormatError& error) {
        engine::reportMissing(file, error.what());
    }
    return std::nullopt;
}

// The tint is premultiplied, and so is the result.
engine::Color blended(const Color& slot, engine::Color tint) {
    // With a tint of 255 throughout and a slot of r 0.5 and a 0.5, red is 255 * 0.5 * 0.5 = 63.75,
    // stored as 64, and alpha is 127.5, stored as 128.
    const auto scaled = [&](std::uint8_t byte, float factor) {
        return static_cast<std::uint8_t>(std::lround(byte * factor * slot.a));
    };
    return {scaled(tint.r, slot.r), scaled(tint.g, slot.g), scaled(tint.b, slot.b), scaled(tint.a, 1)};
}

}  // namespace

// What was read from one pair of files. Nodes share it, and it goes with the last of them.
struct SkeletonNode::Files {
    SkeletonData data;
    engine::Ref<engine::Texture> page;  // null when the files could not be read
    engine::Size pageSize;

    static std::shared_ptr<const Files> load(const std::string& stem) {
        static std::map<std::string, std::weak_ptr<const Files>> cache;
        std::weak_ptr<const Files>& cached = cache[stem];
        std::shared_ptr<const Files> files = cached.lock();
        // The cache owns nothing, so a stem is read again once its last node has gone. A failed
        // read is shared in the same way.
        if (!files) cached = files = std::make_shared<const Files>(read(stem + ".json", stem + ".atlas"));
        return files;
    }

    static Files read(std::string_view jsonFile, std::string_view atlasFile) {
        // The atlas comes first, because the skeleton's pictures are looked up among its regions.
        const std::optional<Atlas> atlas = readFile(atlasFile, readAtlas);
        if (!atlas) return {};
        // The page is unpacked on other threads while the skeleton is read.
        engine::Ref<engine::Texture> page = engine::Texture::load(atlas->page);
        auto data = readFile(jsonFile, [&](std::string_view json) { return readSkeleton(json, *atlas); });
        if (!data) return {};
        return {std::move(*data), page, {static_cast<float>(atlas->width), static_cast<float>(atlas->height)}};
    }

    std::array<engine::Vec2, 4> uvsOf(const Region& region) const {
        const float left = region.x / pageSize.width;
        const float right = (region.x + region.width) / pageSize.width;
        const float top = region.y / pageSize.height;
        const float bottom = (region.y + region.height) / pageSize.height;
        return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    }
};

// The Skeleton's pointer aims at the data but shares ownership of the whole Files, so files_ has
// to be initialised before skeleton_.
SkeletonNode::SkeletonNode(std::string_view stem)
    : file_(std::string(stem) + ".json"), files_(Files::load(std::string(stem))), skeleton_({files_, &files_->data}) {
    scheduleUpdate();
}

void SkeletonNode::addAnimation(int track, std::string_view name, bool loop) {
    if (const Animation* animation = data().findAnimation(name)) {
        tracks_.add(track, *animation, loop);
    } else if (files_->page) {
        // Without a page there are no animations at all, so a missing name is reported only for
        // files that were read.
        engine::reportMissing(file_ + "#" + std::string(name), "there is no such animation");
    }
}

void SkeletonNode::update(float seconds) {
    tracks_.advance(seconds);
    tracks_.pose(skeleton_);
}

void SkeletonNode::draw(const engine::Transform& toTarget) {
    if (!files_->page || files_->page->size().width == 0) return;
    for (Quad& quad : skeleton_.quads()) {
        for (engine::Vec2& corner : quad.corners) corner = toTarget(corner);
        engine::renderer::draw(*files_->page, {quad.corners, files_->uvsOf(quad.region), blended(quad.color, tint())});
    }
}

}  // namespace skeleton
