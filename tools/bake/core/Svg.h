// An SVG source that stands alone: whatever it <use>s from other files has been copied into it.
// Its XML may be changed before it is drawn.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string_view>

#include "bake/core/Image.h"
#include "bake/core/Tray.h"

namespace bake {

class Svg {
public:
    static Svg load(Tray& tray, const std::filesystem::path& file);
    // SVG text that a recipe has put together; its references are relative to `file`, which need not exist.
    static Svg parse(Tray& tray, std::string_view text, const std::filesystem::path& file);

    Svg copy() const;

    const std::filesystem::path& file() const { return file_; }
    pugi::xml_node root() const { return document_.document_element(); }
    // An empty node when no element has this id.
    pugi::xml_node find(std::string_view id) const;

    // Draws the root's width by height at the canvas's origin, under the canvas's transform.
    void draw(cairo_t* canvas) const;
    Image render() const;

private:
    class Importer;

    std::filesystem::path file_;
    pugi::xml_document document_;
};

// Whether the source is a skeleton rather than a picture: its root has the attribute data-rig.
bool isRig(const std::filesystem::path& source);

}  // namespace bake
