/*
 * Measures how well a baked animal meets the places the games expect. The dots, puzzle targets and
 * mouth are brought into skeleton space, then the puppet and the filled outline are drawn on equal
 * canvases with the same origin, so that their pixels can be compared one to one. Everything is
 * judged by alpha, and colours play no part.
 */
#include "bake/sheets/Fit.h"

#include <algorithm>

#include "cards/PuzzleBoards.h"
#include "care/FeedingTable.h"
#include "tracing/AnimalRoster.h"
#include "tracing/DotPictures.h"

namespace bake {
namespace {

using engine::Vec2;

constexpr int kWidth = 1300;
constexpr int kHeight = 950;
// Where the skeleton's origin lies in the pictures: 820 pixels are left above it and 130 below.
// The point (100, 200) is pixel (750, 620).
constexpr Vec2 kOrigin{650, 820};
constexpr int kSolid = 128;

Image picture(const Puppet& puppet) {
    Image image(kWidth, kHeight);
    puppet.draw(image.canvas(), kOrigin, {1, 1});
    return image;
}

Image filledOutline(const Marks& marks) {
    Image image(kWidth, kHeight);
    const Canvas pen = image.canvas();
    cairo_translate(pen, kOrigin.x, kOrigin.y);
    traceOutline(pen, marks);
    // Cairo's default source is opaque black, which is enough where only alpha is read.
    cairo_fill(pen);
    return image;
}

// Looks no further than `reach`, and gives more than that when nothing is so near.
float distanceToDrawing(const Image& image, Vec2 place, int reach) {
    const int x = static_cast<int>(kOrigin.x + place.x);
    const int y = static_cast<int>(kOrigin.y - place.y);
    // Also the upper limit of the result: with a reach of 12, the corner of the searched square is
    // 17 away but counts as 13.
    float nearest = static_cast<float>(reach + 1);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (image.alpha(x + dx, y + dy) >= kSolid) nearest = std::min(nearest, std::hypotf(dx, dy));
        }
    }
    return nearest;
}

void measureAreas(const Image& drawing, const Image& outline, Fit& fit) {
    float drawn = 0;
    float inside = 0;
    float both = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool isDrawn = drawing.alpha(x, y) >= kSolid;
            const bool isInside = outline.alpha(x, y) >= kSolid;
            drawn += isDrawn;
            inside += isInside;
            both += isDrawn && isInside;
        }
    }
    // With 1000 pixels inside the outline, 900 drawn and 800 in both, 0.8 is filled and 0.11
    // spilled. An empty drawing counts as wholly spilled, since the divisor is at least 1.
    fit.filled = both / inside;
    fit.spilled = 1 - both / std::max(drawn, 1.0f);
}

}  // namespace

Marks marksOf(int animalNo) {
    Marks marks{.mouth = feeding(animalNo).mouthInSkeleton()};
    const DotPicture& dots = dotPicture(animalNo);
    for (const Vec2 dot : dots.dots()) marks.outline.push_back(dots.animal.toSkeleton(dot));
    const PuzzleBoard& board = puzzleBoard(animalNo);
    for (int piece = 1; piece <= board.pieceCount; ++piece) marks.pieces.push_back(board.targetInSkeleton(piece));
    return marks;
}

void traceOutline(cairo_t* canvas, const Marks& marks) {
    cairo_new_path(canvas);
    // Without a current point, cairo takes the first line as a move. The path is left for the
    // caller to stroke or fill.
    for (const Vec2 dot : marks.outline) cairo_line_to(canvas, dot.x, -dot.y);
    cairo_close_path(canvas);
}

Fit measureFit(const std::filesystem::path& bakedFolder, int animalNo) {
    Puppet puppet = Puppet::fromBaked(bakedFolder, std::string(AnimalRoster::mixedName(animalNo)));
    const Marks marks = marksOf(animalNo);
    const Image drawing = picture(puppet);

    Fit fit;
    measureAreas(drawing, filledOutline(marks), fit);
    for (const Vec2 piece : marks.pieces) {
        fit.barePieces += distanceToDrawing(drawing, piece, Fit::kPieceReach) > Fit::kPieceReach;
    }
    // Leaves only the slots whose names begin with "mouth" or "jaw". The whole animal has to be
    // drawn before this, as the puppet stays changed.
    puppet.hide("(?!mouth|jaw).*");
    // Looks four times as far as a good fit allows, so that a miss can be reported with its
    // distance. 121 means nothing was found within 120.
    fit.mouthDistance = distanceToDrawing(picture(puppet), marks.mouth, 4 * Fit::kMouthReach);
    return fit;
}

}  // namespace bake
