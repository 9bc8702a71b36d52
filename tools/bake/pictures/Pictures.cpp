#include "bake/pictures/Pictures.h"

#include "bake/core/Error.h"
#include "bake/core/Svg.h"

namespace bake {
namespace {

// The sheet cut down to one picture. The others stay as definitions, because pictures may use one another's parts.
Image renderFromSheet(const Svg& sheet, const std::string& name) {
    const Svg single = sheet.copy();
    pugi::xml_node root = single.root();
    pugi::xml_node picture = root.find_child_by_attribute("svg", "id", name.c_str());
    pugi::xml_node unseen = root.prepend_child("defs");
    while (const pugi::xml_node other = unseen.next_sibling()) unseen.append_move(other);
    root.append_move(picture);

    picture.remove_attribute("x");
    picture.remove_attribute("y");
    root.remove_attribute("viewBox");
    for (const char* side : {"width", "height"}) {
        root.remove_attribute(side);
        root.append_attribute(side) = picture.attribute(side).value();
    }
    return single.render();
}

// The program's icon, also in each size that the menus of the desktop look for, drawn anew for each.
constexpr const char* kProgramIcon = "Host_Icon";
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};  // in pixels
// Below this the ant is a smudge: the zebra's face alone fills the tile.
constexpr int kSmallestWithTheAnt = 32;
constexpr const char* kFaceFillingTheTile = "translate(128 136) scale(1.1)";

void leaveOnlyTheFace(const Svg& icon) {
    if (pugi::xml_node ant = icon.find("ant")) ant.parent().remove_child(ant);
    icon.find("zebra").attribute("transform") = kFaceFillingTheTile;
}

void bakeIconSizes(Tray& tray, const Svg& icon) {
    const std::string width = icon.root().attribute("width").value();
    const std::string height = icon.root().attribute("height").value();
    for (const int size : kIconSizes) {
        const Svg sized = icon.copy();
        pugi::xml_node root = sized.root();
        root.remove_attribute("viewBox");
        root.append_attribute("viewBox") = ("0 0 " + width + " " + height).c_str();
        root.attribute("width") = size;
        root.attribute("height") = size;
        if (size < kSmallestWithTheAnt) leaveOnlyTheFace(sized);
        tray.write(std::string(kProgramIcon) + "_" + std::to_string(size) + ".png", sized.render());
    }
}

void bakeSheet(Tray& tray, const Svg& sheet) {
    for (const pugi::xml_node picture : sheet.root().children("svg")) {
        const std::string name = picture.attribute("id").value();
        if (name.empty()) throw Error(sheet.file(), "a picture of a sheet needs an id");
        tray.write(name + ".png", renderFromSheet(sheet, name));
    }
}

}  // namespace

void addPictureJobs(Oven& oven) {
    for (const std::filesystem::path& source : oven.sources(".svg")) {
        if (isRig(source) || source.stem().extension() == ".pair") continue;
        oven.add(source, [source](Tray& tray) {
            const Svg svg = Svg::load(tray, source);
            if (source.stem().extension() == ".sheet") {
                bakeSheet(tray, svg);
            } else {
                tray.write(source.stem().string() + ".png", svg.render());
            }
            if (source.stem() == kProgramIcon) bakeIconSizes(tray, svg);
        });
    }
}

}  // namespace bake
