/*
 * Draws baked rigs and habitats into labelled grids and saves each grid as one PNG, whose path it
 * prints. The overviews go through the animals by number and leave out whatever is not baked yet,
 * while the sheets of one rig load it without asking. A Grid gives every cell the same view and
 * calls the drawing code at once, so a puppet can be changed between two cells and each shows the
 * state of its moment. Rects have y up and canvases y down, hence the many negated y values.
 */
#include "bake/sheets/ContactSheets.h"

#include <algorithm>
#include <iostream>
#include <numbers>
#include <span>

#include "bake/sheets/Fit.h"
#include "care/FeedingTable.h"
#include "frame/DesignSize.h"
#include "tracing/AnimalRoster.h"
#include "tracing/Habitats.h"

namespace bake {
namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr int kOverviewColumns = 6;
constexpr int kFramesInStrip = 8;
constexpr int kStripsOnSheet = 7;
constexpr int kOutfits = 10;
constexpr Rect kStage{-560, -60, 1120, 800};  // holds every animal
constexpr float kRuling = 100;

std::string nameOf(int animalNo) {
    return std::string(AnimalRoster::mixedName(animalNo));
}

// 0 for a rig that is not one of the animals.
int numberOfAnimal(const std::string& name) {
    for (int animalNo = 1; animalNo <= kAnimalCount; ++animalNo) {
        if (nameOf(animalNo) == name) return animalNo;
    }
    return 0;
}

Rect widened(Rect box, float margin) {
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

// Showing text leaves a current point behind it, so the path is cleared at the end to keep later
// shapes from being joined to it.
void write(cairo_t* pen, const std::string& text, double x, double y) {
    cairo_select_font_face(pen, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen, 14);
    cairo_set_source_rgb(pen, 0.15, 0.2, 0.3);
    cairo_move_to(pen, x, y);
    cairo_show_text(pen, text.c_str());
    cairo_new_path(pen);
}

// Starts a sub-path of its own, so that several rings can be collected and filled together without
// lines between them.
void ring(cairo_t* pen, Vec2 centre, double radius) {
    cairo_new_sub_path(pen);
    cairo_arc(pen, centre.x, -centre.y, radius, 0, 2 * std::numbers::pi);
}

// The mouth's ring has the radius that Fit allows: something of the mouth or jaw must reach into
// it for the rig to fit.
void drawMarks(cairo_t* pen, const Marks& marks) {
    cairo_set_line_width(pen, 4);
    cairo_set_source_rgb(pen, 0.9, 0.1, 0.7);
    traceOutline(pen, marks);
    cairo_stroke(pen);
    cairo_set_source_rgb(pen, 0.1, 0.3, 0.95);
    for (const Vec2 piece : marks.pieces) ring(pen, piece, 8);
    cairo_fill(pen);
    cairo_set_source_rgb(pen, 0.95, 0.1, 0.1);
    ring(pen, marks.mouth, Fit::kMouthReach);
    cairo_stroke(pen);
}

// Labelled with the source's own coordinates.
void drawRulings(cairo_t* pen, Rect view) {
    // Starts at the first multiple of 100 inside the view: from -250, that is -200. The rulings
    // are thin filled rectangles, which leaves the pen's line width alone.
    for (float x = std::ceil(view.x / kRuling) * kRuling; x < view.right(); x += kRuling) {
        write(pen, std::to_string(static_cast<int>(x)), x + 3, -view.y - 4);
        cairo_rectangle(pen, x, -view.top(), 0.4, view.height);
        cairo_fill(pen);
    }
    for (float y = std::ceil(view.y / kRuling) * kRuling; y < view.top(); y += kRuling) {
        // Negated because the source has y down: the line at y = 200 in the skeleton is labelled
        // -200.
        write(pen, std::to_string(static_cast<int>(-y)), view.x + 3, -y - 4);
        cairo_rectangle(pen, view.x, -y, view.width, 0.4);
        cairo_fill(pen);
    }
}

// The verdict uses the unrounded values, so a share of 0.696 is printed as 70% and still does not
// fit.
void printFit(const std::string& name, const Fit& fit) {
    std::cout << name << (fit.isGood() ? " fits" : " DOES NOT FIT") << ": fills " << std::lround(fit.filled * 100)
              << "% of its outline, " << std::lround(fit.spilled * 100) << "% lies outside, " << fit.barePieces
              << " bare piece centres, mouth " << std::lround(fit.mouthDistance) << " from its marker\n";
}

// Off the even beats, so that no rhythm is always caught at rest.
float frameTime(const skeleton::Animation& animation, int frame) {
    // Dividing by one more than the frame count leaves out both ends: of 1.8 seconds, frames 1 to
    // 8 show 0.2 to 1.6.
    return animation.duration * static_cast<float>(frame) / (kFramesInStrip + 1);
}

Rect spanning(const Rect& one, const Rect& other) {
    const float left = std::min(one.x, other.x), bottom = std::min(one.y, other.y);
    return {left, bottom, std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom};
}

}  // namespace

// Cells that all look at the same box of a space with y up.
class ContactSheets::Grid {
public:
    // Members are initialised in the order of their declaration, which matters here: the cell
    // needs the scale and the image needs the cell. A view of 1120 by 800 at a width of 330 gives
    // cells of 330 by 236. Rows are rounded up, so 7 cells in 6 columns take two.
    Grid(int columns, int cells, Rect view, float cellWidth)
        : columns_(columns),
          view_(view),
          scale_(cellWidth / view.width),
          cell_{std::ceil(cellWidth), std::ceil(view.height * scale_)},
          image_(columns * static_cast<int>(cell_.width),
                 (cells + columns - 1) / columns * static_cast<int>(cell_.height)) {}

    const Image& image() const { return image_; }

    // `draw` gets a canvas on which that space has y down.
    template <typename Draw>
    void add(const std::string& label, Draw draw) {
        const Canvas pen = image_.canvas();
        // Cells fill row by row: with 6 columns, the eighth has filled_ at 7 and lands in column 1
        // of row 1, counted from 0.
        const int column = filled_ % columns_, row = filled_ / columns_;
        cairo_translate(pen, column * cell_.width, row * cell_.height);
        ++filled_;
        // One pixel short each way, which leaves a line between neighbours. The clip also holds
        // for the label, and keeps a large drawing out of the next cell.
        cairo_rectangle(pen, 0, 0, cell_.width - 1, cell_.height - 1);
        cairo_clip(pen);
        cairo_set_source_rgb(pen, 0.85, 0.94, 0.97);
        cairo_paint(pen);

        cairo_save(pen);
        cairo_scale(pen, scale_, scale_);
        // Puts the view's top left corner at the cell's: for kStage, canvas point (-560, -740)
        // comes to (0, 0).
        cairo_translate(pen, -view_.x, view_.top());
        draw(pen);
        // Back to pixels before the label is written, so that its size does not depend on the
        // view.
        cairo_restore(pen);
        write(pen, label, 5, 16);
    }

private:
    int columns_;
    Rect view_;
    float scale_;
    Size cell_;
    Image image_;
    int filled_ = 0;
};

ContactSheets::ContactSheets(std::filesystem::path bakedFolder, std::filesystem::path sheetFolder)
    : bakedFolder_(std::move(bakedFolder)), sheetFolder_(std::move(sheetFolder)) {
    std::filesystem::create_directories(sheetFolder_);
}

void ContactSheets::drawOverviews() const {
    drawAnimals(false);
    drawAnimals(true);
    drawHabitats();
}

void ContactSheets::drawRig(const std::string& name, const std::string& accessories) const {
    drawPortrait(name, accessories);
    drawFilm(name, accessories);
    drawWardrobe(name);
    // Other rigs have no marks to be measured against.
    if (const int animalNo = numberOfAnimal(name)) printFit(name, measureFit(bakedFolder_, animalNo));
}

void ContactSheets::drawAnimals(bool withMarks) const {
    Grid grid(kOverviewColumns, kAnimalCount, kStage, 330);
    for (int animalNo = 1; animalNo <= kAnimalCount; ++animalNo) {
        grid.add(withMarks ? nameOf(animalNo) : "", [&](cairo_t* pen) {
            // An animal that is not baked leaves its cell empty, so the others keep their places
            // and the marks are still drawn.
            if (isBaked(nameOf(animalNo) + ".json")) Puppet::fromBaked(bakedFolder_, nameOf(animalNo)).draw(pen);
            if (withMarks) drawMarks(pen, marksOf(animalNo));
        });
    }
    save(withMarks ? "animals-marks" : "animals", grid);
}

// Each animal stands where it is fed.
void ContactSheets::drawHabitats() const {
    Grid grid(kOverviewColumns, kAnimalCount, {0, 0, kDesignSize.width, kDesignSize.height}, 340);
    for (int animalNo = 1; animalNo <= kAnimalCount; ++animalNo) {
        grid.add(nameOf(animalNo), [&](cairo_t* pen) {
            const auto paint = [&](const HabitatPicture& picture) {
                if (!isBaked(picture.file)) return;
                const Image image = Image::load(bakedFolder_ / picture.file);
                // A picture's position is its centre, with y up: 40 by 60 pixels at (100, 200)
                // start at (80, -230) on the canvas.
                image.draw(pen, picture.position.x - image.width() / 2.0, -picture.position.y - image.height() / 2.0);
            };
            // The order is the layering: back, front, the animal, and last the cover, which may
            // hide part of it.
            paint(habitat(animalNo).back);
            paint(habitat(animalNo).front);
            if (isBaked(nameOf(animalNo) + ".json")) {
                Puppet puppet = Puppet::fromBaked(bakedFolder_, nameOf(animalNo));
                puppet.show("Shadow");
                const auto [position, scale] = feeding(animalNo).animal;
                puppet.draw(pen, {position.x, -position.y}, scale);
            }
            paint(habitat(animalNo).cover);
        });
    }
    save("habitats", grid);
}

// Clean on the left; on the right with its accessories, rulings and marks.
void ContactSheets::drawPortrait(const std::string& name, const std::string& accessories) const {
    Puppet puppet = Puppet::fromBaked(bakedFolder_, name);
    // Taken once, before the shadow and accessories are shown, so both cells share it. With the
    // cell as wide as the view, the scale is 1.
    const Rect view = widened(puppet.skeleton().bounds(), 80);
    Grid grid(2, 2, view, view.width);
    puppet.show("Shadow");
    grid.add("", [&](cairo_t* pen) { puppet.draw(pen); });
    // Must wait until the left cell is drawn, since both cells use the same puppet.
    puppet.show(accessories);
    grid.add("", [&](cairo_t* pen) {
        puppet.draw(pen);
        drawRulings(pen, view);
        if (const int animalNo = numberOfAnimal(name)) drawMarks(pen, marksOf(animalNo));
    });
    save(name, grid);
}

void ContactSheets::drawFilm(const std::string& name, const std::string& accessories) const {
    Puppet puppet = Puppet::fromBaked(bakedFolder_, name);
    puppet.show("Shadow|" + accessories);
    const std::vector<skeleton::Animation>& animations = puppet.skeleton().data().animations;

    // One view for every frame, so that a leap or a stretch is seen whole.
    Rect view = puppet.skeleton().bounds();
    // A first pass over the very frames drawn below, only to widen the view. It starts from the
    // bounds before any posing.
    for (const skeleton::Animation& animation : animations) {
        for (int frame = 1; frame <= kFramesInStrip; ++frame) {
            puppet.pose(animation.name, frameTime(animation, frame));
            view = spanning(view, puppet.skeleton().bounds());
        }
    }
    view = widened(view, 30);

    const int strips = static_cast<int>(animations.size());
    // Up to seven strips go on a sheet, one row each: 9 animations make film-1 with 7 rows and
    // film-2 with 2. A rig without animations gets no film.
    for (int first = 0; first < strips; first += kStripsOnSheet) {
        const int count = std::min(strips - first, kStripsOnSheet);
        Grid grid(kFramesInStrip, count * kFramesInStrip, view, 240);
        for (const skeleton::Animation& animation : std::span(animations).subspan(first, count)) {
            for (int frame = 1; frame <= kFramesInStrip; ++frame) {
                puppet.pose(animation.name, frameTime(animation, frame));
                grid.add(frame == 1 ? animation.name : "", [&](cairo_t* pen) { puppet.draw(pen); });
            }
        }
        save(name + "-film-" + std::to_string(first / kStripsOnSheet + 1), grid);
    }
}

void ContactSheets::drawWardrobe(const std::string& name) const {
    Puppet puppet = Puppet::fromBaked(bakedFolder_, name);
    // Rigs without a first cap have no wardrobe, and get no sheet.
    if (skeleton::indexOf(puppet.skeleton().data().slots, "Cap_1") == skeleton::kNone) return;
    // All caps are shown for the measuring, so that one view has room for each of them.
    puppet.show("Cap_.*");
    Grid grid(kOutfits / 2, kOutfits, widened(puppet.skeleton().bounds(), 10), 380);
    for (int outfit = 1; outfit <= kOutfits; ++outfit) {
        // Takes off the previous outfit, and in the first round all the caps put on for measuring.
        puppet.hide("(Cap|Goggles)_.*");
        puppet.show("(Cap|Goggles)_" + std::to_string(outfit));
        grid.add(std::to_string(outfit), [&](cairo_t* pen) { puppet.draw(pen); });
    }
    save(name + "-wardrobe", grid);
}

bool ContactSheets::isBaked(std::string_view file) const {
    return std::filesystem::is_regular_file(bakedFolder_ / file);
}

void ContactSheets::save(const std::string& name, const Grid& grid) const {
    const std::filesystem::path file = sheetFolder_ / (name + ".png");
    writeFile(file, grid.image().png());
    std::cout << file.string() << '\n';
}

}  // namespace bake
