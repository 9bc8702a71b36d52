/*
 * Reads PNG data back into bitmaps and checks both what must be accepted, pixel by pixel, and what
 * must be refused. Damaged input is made by flipping bits, cutting the data short or joining the
 * header of one picture to the data of another. Most tests go through read, which also checks the
 * reported reason.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Bitmap.h"

namespace engine {
namespace {

// Takes computed ints as arguments; put straight into the braces of a Color they would be refused
// as narrowing.
Color colorOf(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return {r, g, b, a};
}

using namespace std::string_view_literals;

// 3 by 5 pixels of RGB, each row under another of the five filters.
constexpr std::string_view kEveryFilter =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x05\x08\x02\x00"
    "\x00\x00\x0f\x13\xc1\xf5\x00\x00\x00\x37\x49\x44\x41\x54\x78\x9c\x63\x38\xc1\xc0\x90\xc7\xc0\x20\xc2\xc0\xc0"
    "\x78\xc2\x86\x61\x19\x83\x24\x10\x31\x31\xd8\x30\x30\xd8\x48\x32\xd8\x18\x31\xa7\x54\x30\x5c\x96\x33\xba\x2c"
    "\x67\xcf\x02\x12\x63\x90\x64\x60\x30\x02\x00\xe3\xb3\x08\x8c\x1e\xf7\xc4\xbd\x00\x00\x00\x00\x49\x45\x4e\x44"
    "\xae\x42\x60\x82"sv;

std::optional<Bitmap> read(std::string_view png) {
    std::string reason;
    std::optional<Bitmap> bitmap = Bitmap::fromPng(png, reason);
    // Exactly one of the two must be there: a bitmap, or a reason for its absence.
    EXPECT_NE(bitmap.has_value(), !reason.empty());
    return bitmap;
}

TEST(Png, UndoesEveryFilter) {
    const Bitmap bitmap = read(kEveryFilter).value();
    ASSERT_EQ(bitmap.pixels.size(), 3u * 5);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // The last pixel, at 2, 4, is 20, 240, 200.
            EXPECT_EQ(bitmap.at(x, y), colorOf(200 - 90 * x, 60 * y, 25 * x * y)) << x << ", " << y;
        }
    }
}

TEST(Png, EveryShadeAndOpacityComesBackAsItWasSaved) {
    Bitmap shades(256, 256);
    for (int y = 0; y < shades.height; ++y) {
        // Covers all 256 opacities. PNG stores colours without alpha multiplied in, so saving
        // divides and reading multiplies, and the rounding of both must cancel out.
        for (int x = 0; x < shades.width; ++x) shades.at(x, y) = premultiplied(colorOf(x, 255 - x, 7, y));
    }
    EXPECT_TRUE(read(shades.toPng()).value().pixels == shades.pixels);
}

TEST(Png, RefusesAFileThatIsCutOrChangedAnywhere) {
    for (size_t place = 0; place < kEveryFilter.size(); ++place) {
        std::string changed(kEveryFilter);
        // Flips one bit, so the length stays the same and the content alone is at fault.
        changed[place] ^= 0x40;
        EXPECT_FALSE(read(changed)) << place;
        EXPECT_FALSE(read(kEveryFilter.substr(0, place))) << place;
    }
}

TEST(Png, RefusesAWholeFileWhoseHeaderMisleads) {
    constexpr size_t kHeaderEnd = 33;
    const std::string png = Bitmap(4, 4).toPng();
    // One row fewer and one row more than the data holds. The header comes from a real file, so
    // its own checksum is right.
    for (const Bitmap& claimed : {Bitmap(4, 3), Bitmap(4, 5)}) {
        EXPECT_FALSE(read(claimed.toPng().substr(0, kHeaderEnd) + png.substr(kHeaderEnd)));
    }
    EXPECT_FALSE(read(Bitmap(Bitmap::kLargestSide + 1, 1).toPng()));
}

// Its pixels are not unpacked, nor room made for them, when the packed data could never fill them.
TEST(Png, BelievesAClaimedSizeOnlyAsFarAsTheFileCanHoldIt) {
    constexpr size_t kHeaderEnd = 33;
    const std::string largest = Bitmap(Bitmap::kLargestSide, Bitmap::kLargestSide).toPng();
    const std::string small = Bitmap(4, 4).toPng();
    std::string reason;
    EXPECT_FALSE(PackedPng::read(largest.substr(0, kHeaderEnd) + small.substr(kHeaderEnd), reason));
    EXPECT_EQ(reason, "claims more pixels than it holds");
    // The limit must not refuse an honest file, even one whose blank pixels pack very tightly.
    EXPECT_EQ(read(largest).value().pixels.size(), size_t{Bitmap::kLargestSide} * Bitmap::kLargestSide);
}

}  // namespace
}  // namespace engine
