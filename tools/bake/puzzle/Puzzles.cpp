#include "bake/puzzle/Puzzles.h"

#include "bake/puzzle/Jigsaw.h"
#include "bake/rig/Puppet.h"
#include "cards/PuzzleArt.h"
#include "cards/PuzzleBoards.h"
#include "frame/DesignSize.h"
#include "tracing/AnimalRoster.h"

namespace bake {
namespace {

using engine::Color;
using engine::Vec2;

constexpr float kMargin = 10;  // around the animal, for its rim

// A piece reaches this far under those that the scene draws after it, and the cut's line covers that. Two edges
// that merely met would let the silhouette shimmer through.
constexpr float kLap = 1.3f;

constexpr Color kSilhouette{132, 164, 204};
constexpr double kGhostStrength = 0.3;  // of the drawing in the silhouette: a hint of what goes where
constexpr Color kLine{74, 52, 58};
constexpr float kCutWidth = 2.8f;
constexpr double kOutlineWidth = 1.5;
constexpr double kRimWidth = 6;

constexpr int kThumbSide = 130;
constexpr double kThumbPieceSide = 116;
constexpr double kLargestThumbScale = 0.9;
constexpr double kThumbRimWidth = 5;

// The part of the screen that the animal takes up, as a picture.
struct Stage {
    PixelBox box;

    Vec2 pixelAt(Vec2 inScene) const { return {inScene.x - box.x, kDesignSize.height - inScene.y - box.y}; }

    Image picture(const Puppet& puppet, const Placement& animal) const {
        Image image(box.width, box.height);
        puppet.draw(image.canvas(), pixelAt(animal.position), animal.scale);
        return image;
    }

    static Stage around(const Puppet& puppet, const Placement& animal) {
        const engine::Transform toScreen{
            animal.scale.x, 0, 0, -animal.scale.y, animal.position.x, kDesignSize.height - animal.position.y};
        const engine::Rect bounds = toScreen(puppet.skeleton().bounds());
        const Cell corner = Cell::at({bounds.x - kMargin, bounds.y - kMargin});
        const Cell size = Cell::at({bounds.width + 2 * kMargin, bounds.height + 2 * kMargin});
        return {{corner.x, corner.y, size.x, size.y}};
    }
};

void useColor(cairo_t* pen, Color color) {
    cairo_set_source_rgb(pen, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

void paint(cairo_t* pen, const Image& image, cairo_operator_t how = CAIRO_OPERATOR_OVER, double alpha = 1) {
    cairo_save(pen);
    cairo_set_operator(pen, how);
    cairo_set_source_surface(pen, image.surface(), 0, 0);
    cairo_paint_with_alpha(pen, alpha);
    cairo_restore(pen);
}

// Paints the shape, grown by `width` all round, in one colour.
void paintGrown(cairo_t* pen, const Image& shape, double width, Color color) {
    constexpr int kDirections = 16;
    useColor(pen, color);
    for (int i = 0; i < kDirections; ++i) {
        const double angle = 2 * std::numbers::pi * i / kDirections;
        cairo_mask_surface(pen, shape.surface(), width * std::cos(angle), width * std::sin(angle));
    }
}

// A dark line and a white rim around the shape, as a sticker has.
Image border(const Image& shape, double rimWidth) {
    Image image(shape.width(), shape.height());
    paintGrown(image.canvas(), shape, rimWidth, engine::kWhite);
    paintGrown(image.canvas(), shape, kOutlineWidth, kLine);
    return image;
}

// Covers the pixels whose depth is above 0, with a smooth edge.
Image stencil(const Grid<float>& depth) {
    Image image(depth.width(), depth.height());
    depth.forEachCell([&](Cell cell) {
        const float cover = std::clamp(depth[cell] + 0.5f, 0.0f, 1.0f);
        image.pixel(cell.x, cell.y) = static_cast<std::uint32_t>(std::lround(255 * cover)) << 24;
    });
    cairo_surface_mark_dirty(image.surface());
    return image;
}

// The smallest picture that holds the drawing, with a clear edge, and has `middle` at its middle. Its sides are odd
// or even, whichever comes nearer, so that no pixel is resampled.
Image centredOn(const Image& image, Vec2 middle) {
    const auto span = [](float centre, int first, int count) {
        const int doubled = static_cast<int>(std::lround(2 * centre));
        const int start = std::min(first, doubled - first - count) - 1;
        return std::pair(start, doubled - 2 * start);
    };
    const PixelBox drawn = image.drawnBox();
    const auto [x, width] = span(middle.x, drawn.x, drawn.width);
    const auto [y, height] = span(middle.y, drawn.y, drawn.height);
    return image.cropped({x, y, width, height});
}

Image silhouette(const Image& animal) {
    Image image(animal.width(), animal.height());
    const Canvas pen = image.canvas();
    useColor(pen, kSilhouette);
    cairo_paint(pen);
    paint(pen, animal, CAIRO_OPERATOR_HSL_LUMINOSITY, kGhostStrength);
    paint(pen, animal, CAIRO_OPERATOR_DEST_IN);
    return image;
}

Image outline(const Image& animal, const std::vector<Grid<float>>& depths) {
    const Image cuts = stencil(depths.front().mapped([&](Cell cell) {
        float deepest = 0;
        for (const Grid<float>& depth : depths) deepest = std::max(deepest, depth[cell]);
        return kCutWidth / 2 - deepest;
    }));
    Image uncut = animal.cropped({0, 0, animal.width(), animal.height()});
    paint(uncut.canvas(), cuts, CAIRO_OPERATOR_DEST_OUT);

    Image image = border(animal, kRimWidth);
    paint(image.canvas(), uncut, CAIRO_OPERATOR_DEST_OUT);
    return image;
}

Image cutOut(const Image& animal, const std::vector<Grid<float>>& depths, size_t piece) {
    Image image = stencil(depths[piece].mapped([&](Cell cell) {
        const float depth = depths[piece][cell];
        if (depth < -kLap - 0.5f) return depth;
        const auto isAbove = [&](const Grid<float>& other) { return other[cell] > -0.5f; };
        return std::any_of(depths.begin() + piece + 1, depths.end(), isAbove) ? depth + kLap : depth;
    }));
    paint(image.canvas(), animal, CAIRO_OPERATOR_IN);
    return image;
}

// All are of one size, which is the area that a finger picks them by.
Image thumbnail(const Image& piece) {
    const PixelBox drawn = piece.drawnBox();
    const double scale = std::min(kLargestThumbScale, kThumbPieceSide / std::max(drawn.width, drawn.height));
    Image small(kThumbSide, kThumbSide);
    const Canvas pen = small.canvas();
    cairo_translate(pen, kThumbSide / 2.0, kThumbSide / 2.0);
    cairo_scale(pen, scale, scale);
    cairo_translate(pen, -drawn.x - drawn.width / 2.0, -drawn.y - drawn.height / 2.0);
    paint(pen, piece);

    Image image = border(small, kThumbRimWidth);
    paint(image.canvas(), small);
    return image;
}

void bakePuzzle(Tray& tray, const std::filesystem::path& source, int animalNo) {
    const PuzzleBoard& board = puzzleBoard(animalNo);
    Puppet puppet = Puppet::fromSource(tray, source);
    const Stage stage = Stage::around(puppet, board.animalOnBoard());
    const Image animal = stage.picture(puppet, board.animalOnBoard());
    puppet.hide("(?!eyes$).*");
    const Image eyes = stage.picture(puppet, board.animalOnBoard());

    std::vector<Vec2> targets;
    for (int number = 1; number <= board.pieceCount; ++number) targets.push_back(stage.pixelAt(board.target(number)));
    const std::vector<Grid<float>> depths = Jigsaw(animal, eyes, targets).depths();

    for (int piece = 0; piece < board.pieceCount; ++piece) {
        const Image picture = cutOut(animal, depths, piece);
        tray.write(PuzzleArt::piece(animalNo, piece + 1), centredOn(picture, targets[piece]));
        tray.write(PuzzleArt::thumb(animalNo, piece + 1), thumbnail(picture));
    }
    // Each is centred on its own place in the scene, so the two meet even where those differ, as the unicorn's do.
    tray.write(PuzzleArt::shadow(animalNo), centredOn(silhouette(animal), stage.pixelAt(board.shadowArtPosition())));
    tray.write(PuzzleArt::stroke(animalNo),
               centredOn(outline(animal, depths), stage.pixelAt(board.strokeArtPosition())));
}

}  // namespace

void addPuzzleJobs(Oven& oven) {
    for (int animalNo = 1; animalNo <= kAnimalCount; ++animalNo) {
        const std::string name = AnimalRoster::mixedName(animalNo);
        const std::filesystem::path source = oven.sourceFolder() / "animals" / (name + ".svg");
        oven.add("puzzles/" + name, [source, animalNo](Tray& tray) { bakePuzzle(tray, source, animalNo); });
    }
}

}  // namespace bake
