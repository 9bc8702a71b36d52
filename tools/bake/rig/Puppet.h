// A rig that the game's own runtime poses and cairo draws, for whatever is derived from an animal: puzzle pieces,
// masks, thumbnails, contact sheets. It starts at rest, with every accessory hidden, the shadow too.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "bake/core/Image.h"
#include "bake/core/Tray.h"
#include "skeleton/Skeleton.h"

namespace bake {

class Puppet {
public:
    // For recipes, which run side by side and so cannot count on the baked files.
    static Puppet fromSource(Tray& tray, const std::filesystem::path& source);
    static Puppet fromBaked(const std::filesystem::path& folder, const std::string& name);

    const skeleton::Skeleton& skeleton() const { return skeleton_; }

    // `slots` is a regular expression that a slot's whole name must match.
    void show(const std::string& slots) { setAlpha(slots, 1); }
    void hide(const std::string& slots) { setAlpha(slots, 0); }

    void rest() { skeleton_.relax(); }
    // Throws when there is no such animation.
    void pose(std::string_view animation, float seconds);

    // Draws at the canvas's origin and under its transform, with y down as in the source.
    void draw(cairo_t* canvas) const;
    // The same, with the skeleton's origin at `origin` on the canvas. A negative x scale mirrors.
    void draw(cairo_t* canvas, engine::Vec2 origin, engine::Vec2 scale) const;

private:
    Puppet(std::string_view json, const skeleton::Atlas& atlas, Image page);
    void setAlpha(const std::string& slots, float alpha);

    skeleton::Skeleton skeleton_;
    Image page_;
};

}  // namespace bake
