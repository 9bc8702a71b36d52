/*
 * Adds one baking job for each mask picture named by the bath animals. Animals that share a mask
 * are drawn into one picture, each shifted by its distance from the mask's place, then painted
 * white and trimmed.
 */
#include "bake/bath/BodyMasks.h"

#include <map>

#include "bake/rig/Puppet.h"
#include "care/BathAnimals.h"

namespace bake {
namespace {

constexpr int kReach = 512;  // no animal reaches further from the middle of its mask

// Crops as much from each side as from its opposite, so that the middle stays the middle.
Image trimmedEvenly(const Image& picture) {
    const PixelBox drawn = picture.drawnBox();
    // In a picture 1024 wide with drawing from 300 to 800, the margins are 300 and 224. Taking 224
    // from both sides leaves 576, and the old middle 512 is now at 288, half of that.
    const int side = std::min(drawn.x, picture.width() - drawn.x - drawn.width);
    const int top = std::min(drawn.y, picture.height() - drawn.y - drawn.height);
    return picture.cropped({side, top, picture.width() - 2 * side, picture.height() - 2 * top});
}

Image silhouette(Tray& tray, const std::filesystem::path& folder, const std::vector<const BathAnimal*>& animals) {
    Image picture(2 * kReach, 2 * kReach);
    const Canvas canvas = picture.canvas();
    for (const BathAnimal* animal : animals) {
        const Placement& stands = animal->coat.animal;
        // Heights in the scene grow upwards but rows downwards, so an animal 30 above the mask's
        // place is drawn around row 512 - 30 = 482.
        const engine::Vec2 offset = stands.position - animal->mask.position;
        Puppet::fromSource(tray, folder / (std::string(animal->coat.animalName) + ".svg"))
            .draw(canvas, {kReach + offset.x, kReach - offset.y}, stands.scale);
    }
    // IN keeps the alpha already drawn and replaces the colour, so soft edges stay soft.
    cairo_set_operator(canvas, CAIRO_OPERATOR_IN);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_paint(canvas);
    return trimmedEvenly(picture);
}

}  // namespace

void addBodyMaskJobs(Oven& oven) {
    std::map<std::string, std::vector<const BathAnimal*>> animalsByMask;
    for (const BathAnimal& animal : kBathAnimals) animalsByMask[std::string(animal.mask.picture)].push_back(&animal);

    for (const auto& mask : animalsByMask) {
        // The job runs later, in Oven::run(), when the map is gone, so it holds its own copy of
        // the entry.
        oven.add(mask.first, [mask, folder = oven.sourceFolder() / "animals"](Tray& tray) {
            tray.write(mask.first, silhouette(tray, folder, mask.second));
        });
    }
}

}  // namespace bake
