// One value for each pixel of a picture, rows from the top.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Geometry.h"

namespace bake {

struct Cell {
    int x = 0;
    int y = 0;

    static Cell at(engine::Vec2 point) {
        return {static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y))};
    }

    bool operator==(const Cell&) const = default;
    Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    engine::Vec2 middle() const { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }
};

template <class T>
class Grid {
public:
    Grid(int width, int height, T value = {})
        : width_(width), height_(height), values_(static_cast<size_t>(width) * height, value) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool holds(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_; }

    // A cell outside the grid stands for the nearest one inside.
    T& operator[](Cell cell) { return values_[index(cell)]; }
    T operator[](Cell cell) const { return values_[index(cell)]; }

    void forEachCell(auto visit) const {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) visit(Cell{x, y});
        }
    }

    // A grid of the same size, holding what the function gives for each cell.
    auto mapped(auto valueAt) const {
        Grid<decltype(valueAt(Cell{}))> result(width_, height_);
        forEachCell([&](Cell cell) { result[cell] = valueAt(cell); });
        return result;
    }

private:
    size_t index(Cell cell) const {
        return static_cast<size_t>(std::clamp(cell.y, 0, height_ - 1)) * width_ + std::clamp(cell.x, 0, width_ - 1);
    }

    int width_;
    int height_;
    std::vector<T> values_;
};

// Each value becomes the mean of those within `radius` to its left and right; rows and columns change places.
inline Grid<float> smearedAndTurned(const Grid<float>& grid, int radius) {
    Grid<float> result(grid.height(), grid.width());
    for (int y = 0; y < grid.height(); ++y) {
        double sum = 0;
        for (int x = -radius; x <= radius; ++x) sum += grid[{x, y}];
        for (int x = 0; x < grid.width(); ++x) {
            result[{y, x}] = static_cast<float>(sum / (2 * radius + 1));
            sum += grid[{x + radius + 1, y}] - grid[{x - radius, y}];
        }
    }
    return result;
}

// A step from 0 to 1 becomes a smooth slope, which climbs 1 / (2 radius + 1) a pixel at its middle.
inline Grid<float> blurred(Grid<float> grid, int radius) {
    for (int pass = 0; pass < 4; ++pass) grid = smearedAndTurned(grid, radius);
    return grid;
}

}  // namespace bake
