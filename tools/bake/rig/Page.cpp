/*
 * Packs pictures by trying one page width after another, then paints them and writes the atlas
 * from the layout that won. Boxes are placed by height but stay in the order of the rig's
 * pictures, so an index means the same picture in both lists. The gap to the right and below
 * belongs to the space a box takes, not to its bounds.
 */
#include "bake/rig/Page.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <sstream>

namespace bake {
namespace {

constexpr int kGap = 2;  // keeps neighbours out of each other's filtering
constexpr int kWidestPage = 2048;
constexpr int kWidthStep = 64;

struct Layout {
    std::vector<PixelBox> boxes;
    int width = 0;
    int height = 0;
};

// Tallest first, each box goes to the highest place on the skyline that is wide enough for it.
Layout arrange(std::vector<PixelBox> boxes, int width) {
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return boxes[index].height; });

    // skyline[x] is the first free row in column x. A box 30 wide and 40 high in the top left
    // corner sets 32 columns to 42.
    std::vector<int> skyline(width, 0);
    for (const size_t index : order) {
        PixelBox& box = boxes[index];
        const int span = box.width + kGap;
        box.y = -1;
        for (int x = 0; x + span <= width; ++x) {
            // Starting one column to the left is no worse here, as that column is level with one
            // already under the box.
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + span);
            if (box.y < 0 || y < box.y) box = {x, y, box.width, box.height};
        }
        std::fill_n(skyline.begin() + box.x, span, box.y + box.height + kGap);
    }
    return {std::move(boxes), width, std::max(std::ranges::max(skyline), 1)};
}

// The least area, but never a side longer than every device can take if that can be helped.
Layout tightestLayout(const Rig& rig) {
    std::vector<PixelBox> boxes;
    int width = 1;
    for (const Rig::Picture& picture : rig.pictures) {
        boxes.push_back({0, 0, picture.image.width(), picture.image.height()});
        // The first width has to hold the widest picture and its gap, or arrange would find no
        // place for it.
        width = std::max(width, picture.image.width() + kGap);
    }
    Layout best = arrange(boxes, width);
    while ((width += kWidthStep) <= kWidestPage) {
        Layout other = arrange(boxes, width);
        // A layout taller than the limit gives way to the next wider one, even if that has more
        // area.
        if (best.height > kWidestPage || other.width * other.height < best.width * best.height) best = std::move(other);
    }
    return best;
}

}  // namespace

Page packPage(const Rig& rig) {
    const Layout layout = tightestLayout(rig);
    Image page(layout.width, layout.height);
    const Canvas pen = page.canvas();
    std::ostringstream atlas;
    atlas << rig.name << ".png\nsize: " << layout.width << ", " << layout.height << "\nfilter: Linear, Linear\n";
    for (size_t index = 0; index < rig.pictures.size(); ++index) {
        const auto [x, y, width, height] = layout.boxes[index];
        rig.pictures[index].image.draw(pen, x, y);
        atlas << rig.pictures[index].name << "\n  bounds: " << x << ", " << y << ", " << width << ", " << height
              << '\n';
    }
    return {std::move(page), atlas.str()};
}

}  // namespace bake
