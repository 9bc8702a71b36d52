/*
 * Fills a rig's top group with the parts of the group that its first child links to. The link
 * stays as a marker until the loop ends. Borrowed parts go in before it, so they keep the model's
 * order, and the rig's further children follow them.
 */
#include "bake/rig/Likeness.h"

#include <string>

#include "bake/rig/Rig.h"

namespace bake {
namespace {

// Borrowed ids begin with a mark of their file, which ends in a dash.
std::string nameAtHome(pugi::xml_node part) {
    // "fox-eyes-closed" becomes "eyes-closed". Without a dash, npos + 1 wraps to 0 and the id
    // stays whole.
    const std::string id = part.attribute("id").value();
    return id.substr(id.find('-') + 1);
}

void inheritAttributes(pugi::xml_node heir, pugi::xml_node model) {
    for (const pugi::xml_attribute attribute : model.attributes()) {
        if (!heir.attribute(attribute.name())) heir.append_copy(attribute);
    }
}

}  // namespace

void borrowParts(const Svg& svg, pugi::xml_node figure) {
    const pugi::xml_node link = figure.first_child();
    const std::string_view target = link.attribute("href").value();
    if (link.attribute("id") || !target.starts_with('#')) return;

    const pugi::xml_node model = svg.find(target.substr(1));
    inheritAttributes(figure, model);
    for (const pugi::xml_node part : model.children()) {
        const std::string name = nameAtHome(part);
        if (isAccessory(name)) continue;
        if (const pugi::xml_node own = figure.find_child_by_attribute("id", name.c_str())) {
            figure.insert_move_before(own, link);
        } else {
            figure.insert_copy_before(part, link).attribute("id") = name.c_str();
        }
    }
    figure.remove_child(link);
}

}  // namespace bake
