// Saws a picture into one piece around each target. Every piece hangs together, the cuts are gently curved and
// spare the eyes, and neighbours lock with a knob wherever there is room for one.
#pragma once

#include <vector>

#include "bake/core/Image.h"
#include "bake/puzzle/Grid.h"

namespace bake {

class Jigsaw {
public:
    // `eyes` is the same picture with nothing else drawn. Pieces count from 0, in the order of their targets.
    Jigsaw(const Image& picture, const Image& eyes, const std::vector<engine::Vec2>& targets);

    // For each piece, how far inside its cuts each pixel lies; negative outside. It levels off at 2.5 pixels.
    std::vector<Grid<float>> depths() const;

private:
    struct Knob {
        int piece;
        int socket;  // the neighbour that it bites into
        engine::Vec2 root;
        engine::Vec2 direction;
        float radius;

        engine::Vec2 head() const;
    };

    bool isSolid(Cell cell) const;
    int pieceCount() const { return static_cast<int>(seeds_.size()); }
    Cell nearestSolidCell(engine::Vec2 point) const;

    void spread();
    void bend();
    void spareEyes();
    void roundOff(int radius);
    void addKnobs();
    void addKnobAlong(std::vector<Cell> cut, int piece, int neighbour);
    engine::Vec2 directionInto(int piece, Cell from) const;
    bool hasRoomFor(const Knob& knob) const;
    void carve(const Knob& knob);
    void sweepUpCrumbs();

    const Image& picture_;
    Grid<int> isNearEye_;
    std::vector<Cell> seeds_;
    Grid<int> owners_;  // the piece of each pixel, drawn on or not
};

}  // namespace bake
