// Lays the baked pieces out as the scene does, and holds them against the baked animal.

#include <gtest/gtest.h>

#include "bake/puzzle/Grid.h"
#include "bake/rig/Puppet.h"
#include "cards/PuzzleArt.h"
#include "cards/PuzzleBoards.h"
#include "tracing/AnimalRoster.h"

namespace bake {
namespace {

// Lays baked pieces, outline and silhouette onto screen-sized images and compares them with the
// animal as its rig draws it. The fixture draws that animal once for a test, at the place and
// scale that the board gives. As these images share one size and one origin, the same x and y mean
// the same spot in them. The tests mostly describe a bad pixel in a small function and expect to
// count none.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// About half of the full alpha of 255, which parts covered pixels from faint ones.
constexpr int kSolid = 128;
constexpr int kSidePanelLeft = 860;

engine::Vec2 pixelAt(engine::Vec2 inScene) {
    // The scene's y goes up from the bottom and the image's goes down from the top: (100, 700)
    // becomes (100, 68).
    return {inScene.x, kHeight - inScene.y};
}

Image baked(const std::string& file) {
    return Image::load(ASSET_FOLDER "/" + file);
}

// Centred on the position, to the nearest pixel.
void lay(Image& screen, const std::string& file, engine::Vec2 position) {
    const Image picture = baked(file);
    const engine::Vec2 middle = pixelAt(position);
    const Canvas pen = screen.canvas();
    // Whole pixels keep cairo from blending neighbours, which would soften the edges and upset the
    // comparisons. A picture 51 wide centred on 100 would start at 74.5, and starts at 75.
    cairo_set_source_surface(pen, picture.surface(), std::round(middle.x - picture.width() / 2.0),
                             std::round(middle.y - picture.height() / 2.0));
    cairo_paint(pen);
}

Image alone(const std::string& file, engine::Vec2 position) {
    Image screen(kWidth, kHeight);
    lay(screen, file, position);
    return screen;
}

int countPixels(const PixelBox& box, auto matches) {
    int count = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) count += matches(x, y);
    }
    return count;
}

int countOnScreen(auto matches) {
    return countPixels({0, 0, kWidth, kHeight}, matches);
}

int difference(std::uint32_t one, std::uint32_t other) {
    int most = 0;
    // Alpha, at shift 24, counts as well: an empty pixel and an opaque black one are 255 apart.
    for (const int shift : {0, 8, 16, 24}) {
        most = std::max(most, std::abs(int(one >> shift & 255) - int(other >> shift & 255)));
    }
    return most;
}

// The sizes of the separate solid patches of a picture.
std::vector<int> patches(const Image& picture) {
    std::vector<int> sizes;
    Grid<int> seen(picture.width(), picture.height());
    // Asking also marks the cell, so a solid cell is new only once; a faint one is turned down
    // before it is marked.
    const auto isNew = [&](Cell cell) { return picture.alpha(cell.x, cell.y) >= kSolid && !seen[cell]++; };
    seen.forEachCell([&](Cell start) {
        if (!isNew(start)) return;
        std::vector<Cell> patch{start};
        // The patch is also the queue of cells still to look around. It grows during the loop, so
        // it is walked by index: push_back may move the cells.
        for (size_t next = 0; next < patch.size(); ++next) {
            // Only sides join. Two pixels that touch at a corner are two patches of 1.
            for (const Cell side : {Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}, Cell{0, -1}}) {
                if (isNew(patch[next] + side)) patch.push_back(patch[next] + side);
            }
        }
        sizes.push_back(static_cast<int>(patch.size()));
    });
    return sizes;
}

class BakedPuzzle : public testing::TestWithParam<int> {
protected:
    BakedPuzzle() {
        const Placement place = board_.animalOnBoard();
        Puppet::fromBaked(ASSET_FOLDER, AnimalRoster::mixedName(animalNo_))
            .draw(animal_.canvas(), pixelAt(place.position), place.scale);
    }

    const int animalNo_ = GetParam();
    const PuzzleBoard& board_ = puzzleBoard(animalNo_);
    Image animal_{kWidth, kHeight};
};

TEST_P(BakedPuzzle, PiecesRebuildTheAnimalAndShareOnlyWhatTheCutsCover) {
    const Image outline = alone(PuzzleArt::stroke(animalNo_), board_.strokeArtPosition());
    Image whole(kWidth, kHeight);
    for (int number = 1; number <= board_.pieceCount; ++number) {
        const Image piece = alone(PuzzleArt::piece(animalNo_, number), board_.target(number));
        const auto overlaps = [&](int x, int y) {
            // Two pieces may both be solid where the outline's alpha is 64 or more, since the
            // drawn cut hides it there.
            return piece.alpha(x, y) > kSolid && whole.alpha(x, y) > kSolid && outline.alpha(x, y) < kSolid / 2;
        };
        // Counted before the piece is laid, or it would overlap itself.
        EXPECT_EQ(countPixels(piece.drawnBox(), overlaps), 0) << "piece " << number;
        lay(whole, PuzzleArt::piece(animalNo_, number), board_.target(number));
    }
    // Where a cut meets the animal's soft edge, two pieces add up to a little more than the animal.
    const auto differs = [&](int x, int y) {
        const bool isEdge = animal_.alpha(x, y) < 255 && outline.alpha(x, y) > kSolid;
        // Two layers of alpha 128 add up to about 192, 64 more than an animal's edge of 128: too
        // much elsewhere, but allowed under the outline.
        return difference(whole.pixel(x, y), animal_.pixel(x, y)) > (isEdge ? kSolid : 16);
    };
    EXPECT_EQ(countOnScreen(differs), 0);
}

TEST_P(BakedPuzzle, EachPieceHangsTogetherAndIsLargeEnoughToSee) {
    for (int number = 1; number <= board_.pieceCount; ++number) {
        SCOPED_TRACE(number);
        const std::vector<int> sizes = patches(baked(PuzzleArt::piece(animalNo_, number)));
        // An empty picture has no patches, and front() below needs one.
        ASSERT_EQ(sizes.size(), 1);
        EXPECT_GT(sizes.front(), 50 * 50);

        const Image thumb = baked(PuzzleArt::thumb(animalNo_, number));
        const PixelBox drawn = thumb.drawnBox();
        EXPECT_GT(std::max(drawn.width, drawn.height), 75);
        // The longer side is held against the thumb's height, whichever way it runs: in a thumb
        // 100 high it may be 76 to 99.
        EXPECT_LT(std::max(drawn.width, drawn.height), thumb.height()) << "clipped";
    }
}

TEST_P(BakedPuzzle, SilhouetteAndOutlineMeetTheAnimal) {
    const Image silhouette = alone(PuzzleArt::shadow(animalNo_), board_.shadowArtPosition());
    const Image outline = alone(PuzzleArt::stroke(animalNo_), board_.strokeArtPosition());
    // Only alpha is compared, as the silhouette need not have the animal's colours.
    const auto isOff = [&](int x, int y) { return std::abs(silhouette.alpha(x, y) - animal_.alpha(x, y)) > 8; };
    const auto isBareEdge = [&](int x, int y) {
        // An empty pixel right above or below a solid one is just outside the animal, and the
        // outline must cover it. Neighbours to the left and right are not looked at.
        const bool isBeside = animal_.alpha(x, y - 1) > kSolid || animal_.alpha(x, y + 1) > kSolid;
        return animal_.alpha(x, y) == 0 && isBeside && outline.alpha(x, y) < kSolid;
    };
    EXPECT_EQ(countOnScreen(isOff), 0);
    EXPECT_EQ(countOnScreen(isBareEdge), 0);
}

TEST_P(BakedPuzzle, LiesWhollyOnTheScreenBesideThePanel) {
    const PixelBox drawn = animal_.drawnBox();
    EXPECT_GT(drawn.x, 0);
    EXPECT_GT(drawn.y, 0);
    // The sum is one past the last column, so the animal may reach column 859 and touch the panel.
    // At the other three sides a clear pixel must remain.
    EXPECT_LE(drawn.x + drawn.width, kSidePanelLeft);
    EXPECT_LT(drawn.y + drawn.height, kHeight);
}

INSTANTIATE_TEST_SUITE_P(Roster, BakedPuzzle, testing::Range(1, kAnimalCount + 1),
                         [](const auto& test) { return AnimalRoster::mixedName(test.param); });

}  // namespace
}  // namespace bake
