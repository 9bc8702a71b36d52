/*
 * Bakes each animal's pair into two full pictures, one for each side, and a hit sprite for each
 * difference. The groups are first moved to their places in the loaded document itself, and every
 * rendering then works on a copy of it, so the move has to come first. All differences are drawn
 * alone before any sprite is cut, because the size of one depends on where the others lie.
 */
#include "bake/differences/Differences.h"

#include "bake/core/Error.h"
#include "bake/core/Svg.h"
#include "cards/SpotPictures.h"
#include "tracing/AnimalRoster.h"

namespace bake {
namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr int kWidestMargin = 18;  // how far beside a difference a finger may land

// The middles of a difference's two hit sprites, each in the pixels of its own picture. They are a little apart.
std::array<Vec2, 2> hitMiddles(const Difference& difference) {
    const auto [width, height] = SpotBoard::kPictureSize;
    // The board's y grows upwards and a picture's downwards, hence top - y. The pictures meet at
    // the board's centre: were they 400 wide and the centre at x 500, the left one would begin at
    // 100, and a point at 150 would be its pixel 50.
    const auto inPicture = [top = SpotBoard::kCentre.y + height / 2](Vec2 point, float left) {
        return Vec2{point.x - left, top - point.y};
    };
    return {inPicture(difference.onLeft(), SpotBoard::kCentre.x - width),
            inPicture(difference.onRight(), SpotBoard::kCentre.x)};
}

std::string groupName(int index) {
    return "difference-" + std::to_string(index + 1);
}

// Half way between its two circles.
void moveToItsPlace(const Svg& pair, int index, const Difference& difference) {
    pugi::xml_node group = pair.root().find_child_by_attribute("id", groupName(index).c_str());
    // A second transform attribute must not be added, so each group can be moved only once in a
    // document.
    if (!group || group.attribute("transform")) {
        throw Error(pair.file(), "the root needs a child " + groupName(index) + " without a transform");
    }
    const auto [left, right] = hitMiddles(difference);
    // Middles (100, 80) and (104, 80) with an offset of (0, 5) give translate(102 75): the offset
    // points up, the picture's y down.
    const Vec2 place = lerp(left, right, 0.5f) + Vec2{difference.markOffset.x, -difference.markOffset.y};
    group.append_attribute("transform") =
        ("translate(" + std::to_string(std::lround(place.x)) + " " + std::to_string(std::lround(place.y)) + ")")
            .c_str();
}

Image renderSide(const Svg& pair, const std::string& side) {
    const Svg picture = pair.copy();
    // In XPath a missing attribute satisfies no !=, so what has no data-side stays visible on both
    // sides.
    for (const auto& other : picture.root().select_nodes(("//*[@data-side != '" + side + "']").c_str())) {
        other.node().append_attribute("display") = "none";
    }
    return picture.render();
}

// Both sides of one difference, and nothing else.
Image renderAlone(const Svg& pair, int index) {
    const Svg picture = pair.copy();
    // What lies in <defs> is not painted but can still be referred to, so the group keeps its
    // gradients and shared parts when it alone is moved back out.
    pugi::xml_node unseen = picture.root().prepend_child("defs");
    while (const pugi::xml_node other = unseen.next_sibling()) unseen.append_move(other);
    picture.root().append_move(picture.find(groupName(index)));
    return picture.render();
}

Rect drawnRect(const Image& picture) {
    const PixelBox box = picture.drawnBox();
    return {float(box.x), float(box.y), float(box.width), float(box.height)};
}

// The least that covers the drawing from both middles.
Size sizeToCover(const Rect& drawn, const std::array<Vec2, 2>& middles) {
    // One sprite serves both pictures, centred on a different middle in each. A drawing from x 90
    // to 130 with middles at 100 and 104 reaches 30 at most, so the width is 60.
    Vec2 reach;
    for (const Vec2 middle : middles) {
        reach.x = std::max({reach.x, middle.x - drawn.x, drawn.right() - middle.x});
        reach.y = std::max({reach.y, middle.y - drawn.y, drawn.top() - middle.y});
    }
    return {2 * std::ceil(reach.x), 2 * std::ceil(reach.y)};
}

// A box near the seam reaches into the picture beside its own.
bool meetsInEitherPicture(const Rect& box, const Rect& drawn) {
    constexpr float kWidth = SpotBoard::kPictureSize.width;
    // The same drawing appears in both pictures, one width apart. In pictures 400 wide, one at x 5
    // is also met at 405 by a box that crosses the right edge.
    return std::ranges::any_of(std::array{-kWidth, 0.f, kWidth}, [&](float shift) {
        return box.intersects({drawn.x + shift, drawn.y, drawn.width, drawn.height});
    });
}

// The margin gives way to close neighbours, so that a touch on one difference does not find another.
Size hitSize(const std::vector<Rect>& drawn, int index, const std::array<Vec2, 2>& middles) {
    const auto coversAnother = [&](Size size) {
        for (int other = 0; other < kDifferenceCount; ++other) {
            for (const Vec2 middle : middles) {
                if (other != index && meetsInEitherPicture(Rect::around(middle, size), drawn[other])) return true;
            }
        }
        return false;
    };
    Size size = sizeToCover(drawn[index], middles);
    // Each round adds a pixel on every side, width and height separately, so a neighbour beside
    // the difference stops only the width. With none near, 60 by 40 grows to 96 by 76.
    for (int margin = 0; margin < kWidestMargin; ++margin) {
        if (const Size wider{size.width + 2, size.height}; !coversAnother(wider)) size = wider;
        if (const Size taller{size.width, size.height + 2}; !coversAnother(taller)) size = taller;
    }
    return size;
}

Image cutOut(const Image& picture, const Rect& box) {
    // The size is whole already, but a middle may lie between pixels, so the corner is rounded.
    return picture.cropped({int(std::round(box.x)), int(std::round(box.y)), int(box.width), int(box.height)});
}

void bakeHitSprites(Tray& tray, const Svg& pair, int animalNo) {
    std::vector<Image> drawings;
    std::vector<Rect> drawn;
    for (int index = 0; index < kDifferenceCount; ++index) {
        drawings.push_back(renderAlone(pair, index));
        drawn.push_back(drawnRect(drawings.back()));
        if (drawn.back().isEmpty()) throw Error(pair.file(), groupName(index) + " draws nothing");
    }
    for (int index = 0; index < kDifferenceCount; ++index) {
        const auto middles = hitMiddles(spotPicture(animalNo)[index]);
        tray.write("Diff_Object" + std::to_string(animalNo) + "_" + std::to_string(index + 1) + ".png",
                   cutOut(drawings[index], Rect::around(middles.front(), hitSize(drawn, index, middles))));
    }
}

void bakePair(Tray& tray, const Svg& pair, int animalNo) {
    for (int index = 0; index < kDifferenceCount; ++index) moveToItsPlace(pair, index, spotPicture(animalNo)[index]);
    const std::string stem = "Diddrent_Image_" + std::to_string(animalNo);
    // The numbers run against the sides: the left picture is _2 and the right one _1.
    tray.write(stem + "_2.png", renderSide(pair, "left"));
    tray.write(stem + "_1.png", renderSide(pair, "right"));
    bakeHitSprites(tray, pair, animalNo);
}

}  // namespace

void addDifferenceJobs(Oven& oven) {
    for (int animalNo = kAnt; animalNo <= kZebra; ++animalNo) {
        const std::string name = AnimalRoster::mixedName(animalNo);
        const std::filesystem::path source = oven.sourceFolder() / "cards/differences" / (name + ".pair.svg");
        // Captured by value, because the job runs after this loop has ended. Loading inside the
        // job lets its tray note the source and the files it borrows from.
        oven.add(source, [=](Tray& tray) { bakePair(tray, Svg::load(tray, source), animalNo); });
    }
}

}  // namespace bake
