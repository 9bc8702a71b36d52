#include "bake/puzzle/Jigsaw.h"

#include <map>
#include <queue>
#include <tuple>
#include <utility>

namespace bake {
namespace {

using engine::Vec2;

constexpr int kNobody = -1;
constexpr int kSolidAlpha = 128;
constexpr float kAirCost = 25;  // of a step across nothing, so that a leg goes with its hip, not with the next leg
constexpr int kEyeMargin = 6;

constexpr float kWaveHeight = 8;
constexpr float kWaveLength = 170;
constexpr int kCutRounding = 7;
constexpr int kKnobRounding = 2;
constexpr int kEdgeBlur = 2;

constexpr float kKnobRadii[] = {18, 15, 12};
constexpr float kKnobReach = 1.15f;  // from the cut to the middle of the head, in radii
constexpr float kNeckRadius = 0.55f;
constexpr float kLeastWall = 11;  // of the neighbour, left standing around a knob
constexpr int kKnobSpacing = 4;   // pixels of a cut from one place that is tried to the next

constexpr Cell kSides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
// The knight's moves make a piece spread in a near circle.
constexpr Cell kSteps[] = {{1, 0},  {2, 1},   {1, 1},   {1, 2},   {0, 1},  {-1, 2}, {-1, 1}, {-2, 1},
                           {-1, 0}, {-2, -1}, {-1, -1}, {-1, -2}, {0, -1}, {1, -2}, {1, -1}, {2, -1}};

std::vector<Cell> disc(Vec2 middle, float radius) {
    std::vector<Cell> cells;
    const Cell first = Cell::at(middle - Vec2{radius, radius}), last = Cell::at(middle + Vec2{radius, radius});
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (distance(Cell{x, y}.middle(), middle) <= radius) cells.push_back({x, y});
        }
    }
    return cells;
}

// Takes out of `unvisited` all the marked cells that hang together with `start`, and gives them.
std::vector<Cell> takePatch(Grid<int>& unvisited, Cell start) {
    std::vector<Cell> patch;
    const auto take = [&](Cell cell) {
        if (unvisited.holds(cell) && std::exchange(unvisited[cell], 0)) patch.push_back(cell);
    };
    take(start);
    size_t next = 0;
    while (next < patch.size()) {  // it grows as it is walked
        const Cell cell = patch[next++];
        for (const Cell side : kSides) take(cell + side);
    }
    return patch;
}

Grid<int> surroundings(const Image& drawing, int margin) {
    const Grid<float> ink = Grid<float>(drawing.width(), drawing.height()).mapped([&](Cell cell) {
        return static_cast<float>(drawing.alpha(cell.x, cell.y));
    });
    const Grid<float> haze = blurred(ink, margin);
    return haze.mapped([&](Cell cell) -> int { return haze[cell] > 3; });
}

}  // namespace

Vec2 Jigsaw::Knob::head() const {
    return root + direction * (kKnobReach * radius);
}

Jigsaw::Jigsaw(const Image& picture, const Image& eyes, const std::vector<Vec2>& targets)
    : picture_(picture),
      isNearEye_(surroundings(eyes, kEyeMargin)),
      owners_(picture.width(), picture.height(), kNobody) {
    for (const Vec2 target : targets) seeds_.push_back(nearestSolidCell(target));
    for (int piece = 0; piece < pieceCount(); ++piece) owners_[seeds_[piece]] = piece;
    spread();
    bend();
    spareEyes();
    roundOff(kCutRounding);
    sweepUpCrumbs();
    addKnobs();
    roundOff(kKnobRounding);
    sweepUpCrumbs();
}

// A piece's depth is its lead over the nearest rival, so that no pinhole opens where three pieces meet.
std::vector<Grid<float>> Jigsaw::depths() const {
    std::vector<Grid<float>> pieces;
    pieces.reserve(pieceCount());
    for (int piece = 0; piece < pieceCount(); ++piece) {
        pieces.push_back(
            blurred(owners_.mapped([&](Cell cell) -> float { return owners_[cell] == piece; }), kEdgeBlur));
    }
    owners_.forEachCell([&](Cell cell) {
        float most = 0, second = 0;
        for (const Grid<float>& share : pieces) {
            second = std::max(second, std::min(most, share[cell]));
            most = std::max(most, share[cell]);
        }
        for (Grid<float>& share : pieces) {
            const float rival = share[cell] == most ? second : most;
            const float lead = (share[cell] - rival) / (share[cell] + rival);
            share[cell] = lead * (kEdgeBlur + 0.5f);
        }
    });
    return pieces;
}

bool Jigsaw::isSolid(Cell cell) const {
    return picture_.alpha(cell.x, cell.y) >= kSolidAlpha;
}

Cell Jigsaw::nearestSolidCell(Vec2 point) const {
    Cell nearest;
    float least = INFINITY;
    owners_.forEachCell([&](Cell cell) {
        const float away = distance(cell.middle(), point);
        if (away < least && isSolid(cell)) std::tie(nearest, least) = std::pair(cell, away);
    });
    return nearest;
}

// Each pixel that is nobody's goes to the piece that has the shortest way to it through the drawing.
void Jigsaw::spread() {
    struct Arrival {
        float way;
        Cell cell;
        bool operator<(const Arrival& other) const { return way > other.way; }
    };
    std::priority_queue<Arrival> front;
    Grid<float> ways = owners_.mapped([&](Cell cell) { return owners_[cell] == kNobody ? INFINITY : 0.0f; });
    owners_.forEachCell([&](Cell cell) {
        const auto isFree = [&](Cell side) { return owners_[cell + side] == kNobody; };
        if (owners_[cell] != kNobody && std::ranges::any_of(kSides, isFree)) front.push({0, cell});
    });
    while (!front.empty()) {
        const auto [way, cell] = front.top();
        front.pop();
        if (way > ways[cell]) continue;
        for (const Cell step : kSteps) {
            const Cell next = cell + step;
            if (ways[next] <= way || !ways.holds(next)) continue;
            const float further = way + distance(cell.middle(), next.middle()) * (isSolid(next) ? 1 : kAirCost);
            if (further >= ways[next]) continue;
            ways[next] = further;
            owners_[next] = owners_[cell];
            front.push({further, next});
        }
    }
}

void Jigsaw::bend() {
    const auto wave = [](float along) { return kWaveHeight * std::sin(engine::radians(360 * along / kWaveLength)); };
    owners_ = owners_.mapped([&](Cell cell) {
        const Vec2 point = cell.middle();
        const Cell source = Cell::at(point + Vec2{wave(point.y), wave(point.x)});
        return owners_[source];
    });
}

// An eye goes whole to the piece that has the most of it, unless it holds another piece's target.
void Jigsaw::spareEyes() {
    Grid<int> unvisited = isNearEye_;
    owners_.forEachCell([&](Cell start) {
        if (!unvisited[start]) return;
        const std::vector<Cell> eye = takePatch(unvisited, start);
        std::vector<int> shares(pieceCount());
        for (const Cell cell : eye) ++shares[owners_[cell]];
        const int winner = static_cast<int>(std::ranges::max_element(shares) - shares.begin());
        const auto isRivalsSeed = [&](Cell cell) { return owners_[cell] != winner && seeds_[owners_[cell]] == cell; };
        if (std::ranges::any_of(eye, isRivalsSeed)) return;
        for (const Cell cell : eye) owners_[cell] = winner;
    });
}

// Each pixel goes to the piece that has the most of the drawing around it.
void Jigsaw::roundOff(int radius) {
    const Grid<int> before = owners_;
    const Grid<float> votes = before.mapped([&](Cell cell) { return isSolid(cell) ? 1 : 1 / kAirCost; });
    Grid<float> most(before.width(), before.height());
    for (int piece = 0; piece < pieceCount(); ++piece) {
        const Grid<float> share =
            blurred(before.mapped([&](Cell cell) { return before[cell] == piece ? votes[cell] : 0; }), radius);
        share.forEachCell([&](Cell cell) {
            if (share[cell] > most[cell]) std::tie(most[cell], owners_[cell]) = std::pair(share[cell], piece);
        });
    }
}

// The smaller of two neighbours has the first claim to the knob.
void Jigsaw::addKnobs() {
    std::vector<int> areas(pieceCount());
    std::map<std::pair<int, int>, std::vector<Cell>> cuts;
    owners_.forEachCell([&](Cell cell) {
        if (!isSolid(cell)) return;
        ++areas[owners_[cell]];
        for (const Cell next : {cell + Cell{1, 0}, cell + Cell{0, 1}}) {
            const int here = owners_[cell], there = owners_[next];
            if (here != there && isSolid(next)) cuts[std::minmax(here, there)].push_back(cell);
        }
    });
    for (const auto& [neighbours, cut] : cuts) {
        auto [smaller, larger] = neighbours;
        if (areas[smaller] > areas[larger]) std::swap(smaller, larger);
        addKnobAlong(cut, smaller, larger);
    }
}

// The largest knob that there is room for, as near to the middle of the cut as can be.
void Jigsaw::addKnobAlong(std::vector<Cell> cut, int piece, int neighbour) {
    Vec2 middle;
    for (const Cell cell : cut) middle += cell.middle() / static_cast<float>(cut.size());
    std::ranges::stable_sort(cut, {}, [&](Cell cell) { return distance(cell.middle(), middle); });

    for (const float radius : kKnobRadii) {
        for (size_t place = 0; place < cut.size(); place += kKnobSpacing) {
            const Vec2 root = cut[place].middle();
            const Vec2 direction = directionInto(neighbour, cut[place]);
            for (const Knob& knob :
                 {Knob{piece, neighbour, root, direction, radius}, Knob{neighbour, piece, root, -direction, radius}}) {
                if (hasRoomFor(knob)) return carve(knob);
            }
        }
    }
}

Vec2 Jigsaw::directionInto(int piece, Cell from) const {
    Vec2 sum;
    for (const Cell cell : disc(from.middle(), kKnobRadii[0])) {
        if (owners_[cell] == piece) sum += cell.middle() - from.middle();
    }
    return sum / std::max(sum.length(), 1.0f);
}

bool Jigsaw::hasRoomFor(const Knob& knob) const {
    const auto isOfThePair = [&](Cell cell) {
        return isSolid(cell) && (owners_[cell] == knob.piece || owners_[cell] == knob.socket);
    };
    const auto isWall = [&](Cell cell) {
        const bool isNearRoot = distance(cell.middle(), knob.root) < distance(cell.middle(), knob.head());
        return isOfThePair(cell) && (isNearRoot || owners_[cell] == knob.socket);
    };
    const auto isFreeToBite = [&](Cell cell) { return owners_[cell] == knob.socket && !isNearEye_[cell]; };
    return distance(seeds_[knob.socket].middle(), knob.head()) > knob.radius + kKnobRounding &&
           std::ranges::all_of(disc(knob.head(), knob.radius - 1), isFreeToBite) &&
           std::ranges::all_of(disc(knob.root, knob.radius + kLeastWall / 2), isOfThePair) &&
           std::ranges::all_of(disc(knob.head(), knob.radius + kLeastWall), isWall);
}

void Jigsaw::carve(const Knob& knob) {
    for (const Cell cell : disc(knob.head(), knob.radius)) owners_[cell] = knob.piece;
    for (const Cell cell : disc(knob.root, kNeckRadius * knob.radius)) owners_[cell] = knob.piece;
}

// What is cut off from its target goes to the pieces that it touches.
void Jigsaw::sweepUpCrumbs() {
    Grid<int> kept(owners_.width(), owners_.height(), kNobody);
    for (int piece = 0; piece < pieceCount(); ++piece) {
        Grid<int> own = owners_.mapped([&](Cell cell) -> int { return owners_[cell] == piece && isSolid(cell); });
        const std::vector<Cell> body = takePatch(own, seeds_[piece]);
        if (body.empty()) throw std::runtime_error("a cut runs over target " + std::to_string(piece + 1));
        for (const Cell cell : body) kept[cell] = piece;
    }
    owners_ = kept;
    spread();
}

}  // namespace bake
