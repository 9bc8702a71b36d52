// Holds the baked picture pairs against the places where spot the difference listens for a finger and draws its
// circles.

#include <gtest/gtest.h>

#include "bake/core/Image.h"
#include "cards/SpotPictures.h"
#include "tracing/AnimalRoster.h"

namespace bake {
namespace {

using engine::Rect;
using engine::Vec2;

// Compares the two baked pictures of a pair pixel by pixel and asks, for a pixel that changed,
// which difference a touch there would find. The fixture loads both pictures and takes the size of
// a difference's own art as its touch box. foundAndCircledAt() looks a point up in those boxes and
// circles, and the test demands the same answer in both pictures. Strong changes are counted per
// difference, to show that it can be seen.
constexpr int kPlainContrast = 48;      // in one channel, of 255
constexpr int kLeastPlainPixels = 700;  // a disc 30 across
constexpr float kFingertip = 50;

int contrast(std::uint32_t one, std::uint32_t other) {
    int most = 0;
    // The largest step in one colour channel counts, not the sum, and alpha is left out:
    // 0xff102030 against 0xff104030 gives 32.
    for (const int shift : {0, 8, 16})
        most = std::max(most, std::abs(int(one >> shift & 255) - int(other >> shift & 255)));
    return most;
}

class BakedPair : public testing::TestWithParam<int> {
protected:
    static Image load(const std::string& stem, int number) {
        return Image::load(ASSET_FOLDER "/" + stem + std::to_string(GetParam()) + "_" + std::to_string(number) +
                           ".png");
    }

    // Art is numbered from 1 and the sizes from 0, so difference 1 has its size at index 0.
    BakedPair() {
        for (int number = 1; number <= kDifferenceCount; ++number) {
            const Image art = load("Diff_Object", number);
            hitSizes_.push_back({float(art.width()), float(art.height())});
        }
    }

    // The difference that a touch at this point of the screen finds in a fresh picture, if it is then circled.
    std::optional<int> foundAndCircledAt(Vec2 point) const {
        for (int index = 0; index < kDifferenceCount; ++index) {
            const Difference& difference = spotPicture(GetParam())[index];
            for (const Vec2 middle : {difference.a, difference.b}) {
                if (!Rect::around(middle, hitSizes_[index]).contains(point)) continue;
                // The circle is centred on the mark, which may lie off the middle of the box. A
                // point in the box but beyond the circle ends the search, even if a later box
                // holds it too.
                if (distance(point, middle + difference.markOffset) > SpotBoard::kCircleRadius) return std::nullopt;
                return index;
            }
        }
        return std::nullopt;
    }

    // The left picture is the file numbered 2, the right one the file numbered 1.
    const Image left_ = load("Diddrent_Image_", 2);
    const Image right_ = load("Diddrent_Image_", 1);
    std::vector<engine::Size> hitSizes_;
};

TEST_P(BakedPair, DiffersPlainlyInsideEachOfItsBoxesAndCirclesAndNowhereElse) {
    const auto [width, height] = SpotBoard::kPictureSize;
    for (const Image* picture : {&left_, &right_}) {
        // The loops below run to the table's size, so the pictures must match it before a pixel is
        // read.
        ASSERT_EQ(picture->width(), width);
        ASSERT_EQ(picture->height(), height);
    }

    std::array<int, kDifferenceCount> plainPixels{};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ASSERT_EQ(left_.alpha(x, y), 255) << "a hole at " << x << ", " << y;
            const int change = contrast(left_.pixel(x, y), right_.pixel(x, y));
            if (change == 0) continue;
            // Rows count down from the top while the screen's y goes up, and the half aims at the
            // pixel's middle. In a picture 600 high, row 0 lies 299.5 above the centre and row 599
            // as far below.
            const Vec2 onRight = SpotBoard::kCentre + Vec2{x + 0.5f, height / 2 - y - 0.5f};
            const std::optional<int> found = foundAndCircledAt(onRight);
            // Two empty results compare equal, so the result must also be shown to hold a
            // difference. The left picture lies one width to the left.
            ASSERT_TRUE(found && found == foundAndCircledAt(onRight - Vec2{width, 0}))
                << "a stray change at " << x << ", " << y;
            if (change >= kPlainContrast) ++plainPixels[*found];
        }
    }
    for (int index = 0; index < kDifferenceCount; ++index) {
        EXPECT_GE(plainPixels[index], kLeastPlainPixels) << "difference " << index + 1 << " is hard to see";
        EXPECT_GE(std::min(hitSizes_[index].width, hitSizes_[index].height), kFingertip)
            << "difference " << index + 1 << " is hard to touch";
    }
}

// One is added because the range stops short of its end, and kZebra belongs to it.
INSTANTIATE_TEST_SUITE_P(All, BakedPair, testing::Range<int>(kAnt, kZebra + 1),
                         [](const auto& animal) { return AnimalRoster::mixedName(animal.param); });

}  // namespace
}  // namespace bake
