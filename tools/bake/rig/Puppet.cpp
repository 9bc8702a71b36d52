/*
 * Builds a skeleton and its page, either from an SVG source by the same steps as the bake or from
 * baked files, and draws the posed quads with cairo. Accessories are hidden by giving their slots
 * zero alpha at construction, and show and hide set that same alpha later. The skeleton has y up
 * and cairo has y down; drawQuad turns one into the other.
 */
#include "bake/rig/Puppet.h"

#include <regex>

#include "bake/rig/Page.h"
#include "bake/rig/SkeletonWriter.h"
#include "skeleton/SkeletonReader.h"

namespace bake {
namespace {

void drawQuad(cairo_t* canvas, const Image& page, const skeleton::Quad& quad) {
    const auto [x, y, width, height] = quad.region;
    const engine::Vec2 corner = quad.corners[0];
    // Corner 0 is the region's top left, 1 its top right and 3 its bottom left, so these are the
    // steps on the canvas for one pixel of the page.
    const engine::Vec2 across = (quad.corners[1] - corner) / static_cast<float>(width);
    const engine::Vec2 down = (quad.corners[3] - corner) / static_cast<float>(height);
    // A part scaled to nothing has no inverse, and cairo would put the canvas in an error state
    // that stops later drawing.
    if (!engine::Transform{across.x, across.y, down.x, down.y}.inverse()) return;

    const cairo_matrix_t fromRegion{across.x, -across.y, down.x, -down.y, corner.x, -corner.y};
    // A surface for the region alone keeps its neighbours on the page out of the paint.
    cairo_surface_t* region = cairo_surface_create_for_rectangle(page.surface(), x, y, width, height);
    cairo_save(canvas);
    cairo_transform(canvas, &fromRegion);
    cairo_set_source_surface(canvas, region, 0, 0);
    cairo_paint_with_alpha(canvas, quad.color.a);
    cairo_restore(canvas);
    cairo_surface_destroy(region);
}

}  // namespace

Puppet::Puppet(std::string_view json, const skeleton::Atlas& atlas, Image page)
    : skeleton_(std::make_shared<skeleton::SkeletonData>(skeleton::readSkeleton(json, atlas))), page_(std::move(page)) {
    for (const skeleton::SlotData& slot : skeleton_.data().slots) {
        if (isAccessory(slot.name)) skeleton_.findSlot(slot.name)->color.a = 0;
    }
}

Puppet Puppet::fromSource(Tray& tray, const std::filesystem::path& source) {
    const Rig rig = Rig::load(tray, source);
    Page page = packPage(rig);
    return {skeletonJson(rig), skeleton::readAtlas(page.atlas), std::move(page.image)};
}

Puppet Puppet::fromBaked(const std::filesystem::path& folder, const std::string& name) {
    const skeleton::Atlas atlas = skeleton::readAtlas(readFile(folder / (name + ".atlas")));
    return {readFile(folder / (name + ".json")), atlas, Image::load(folder / atlas.page)};
}

void Puppet::setAlpha(const std::string& slots, float alpha) {
    const std::regex pattern(slots);
    for (const skeleton::SlotData& slot : skeleton_.data().slots) {
        if (std::regex_match(slot.name, pattern)) skeleton_.findSlot(slot.name)->color.a = alpha;
    }
}

void Puppet::pose(std::string_view animation, float seconds) {
    const skeleton::Animation* found = skeleton_.data().findAnimation(animation);
    if (!found) throw std::runtime_error("there is no animation called " + std::string(animation));
    // Without this, whatever the last pose changed and this animation has no keys for would stay.
    skeleton_.relax();
    skeleton_.apply(*found, seconds);
}

void Puppet::draw(cairo_t* canvas) const {
    for (const skeleton::Quad& quad : skeleton_.quads()) drawQuad(canvas, page_, quad);
}

void Puppet::draw(cairo_t* canvas, engine::Vec2 origin, engine::Vec2 scale) const {
    cairo_save(canvas);
    // Moving before scaling keeps the origin in the canvas's own units.
    cairo_translate(canvas, origin.x, origin.y);
    cairo_scale(canvas, scale.x, scale.y);
    draw(canvas);
    cairo_restore(canvas);
}

}  // namespace bake
