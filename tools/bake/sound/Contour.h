// A value that changes smoothly over the course of a sound, written "200,340@0.2,180".
// A point without an "@place" is spread evenly between its neighbours; a single number is a constant.
#pragma once

#include <string_view>
#include <vector>

namespace bake::sound {

class Contour {
public:
    explicit Contour(std::string_view text);

    // `place` runs from 0 to 1. The curve never overshoots its points.
    double at(double place) const;
    double lowest() const;
    double highest() const;
    void scale(double factor);

private:
    struct Point {
        double place, value, slope;
    };
    void spreadPlaces();
    void findSlopes();

    std::vector<Point> points_;
};

}  // namespace bake::sound
