// One line of a recipe: a generator, the shape of its loudness, and when and how often it is struck.
#pragma once

#include <optional>

#include "bake/sound/Generators.h"

namespace bake::sound {

class Layer {
public:
    // In a loop, a layer without a length runs all the way round.
    Layer(const std::string& kind, Settings& settings, std::optional<double> loopSeconds);

    Samples operator()(Random& random) const;

private:
    Samples strike(double place, Random& random) const;
    void shape(Samples& samples) const;
    void overlapEnds(Samples& samples) const;

    Generator generator_;
    bool endless_;
    bool repeatsExactly_;  // a tone meets itself in step round a loop; noise does not

    // These run over the strikes, from the first to the last.
    std::vector<double> starts_;
    Contour lengths_, steps_, gains_;
    double scatter_, vary_;

    // These run over each strike.
    Contour shape_, flutter_, depth_;
    double ring_;
};

}  // namespace bake::sound
