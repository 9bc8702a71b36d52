// Opens the salon and works its buttons as a child would.
#pragma once

#include "salon/HairSalon.h"
#include "support/GameTest.h"

class SalonTest : public support::GameTest {
public:
    enum Customer { kYak = 1, kMonkey, kLion, kPenguin };

    static constexpr Vec2 kLastSwatch{745, 210};
    static constexpr engine::Color kLastColor{21, 199, 8};

    void visit(int animal) { open("HairSalon", animal); }
    static const std::vector<Strand*>& strands() { return layer<HairSalon>().strands(); }
    static ColorPanel& colorPanel() { return layer<ColorPanel>(); }

    static Vec2 buttonOf(SalonTool tool) { return {tool <= 5 ? 56.0f : 975.0f, 585.0f - 100 * ((tool - 1) % 5)}; }

    // The spray comes with the last colour.
    void choose(SalonTool tool) {
        tap(buttonOf(tool));
        if (tool != kColorSpray) return;
        wait(0.3f);
        tap(kLastSwatch);
        wait(0.7f);
    }

    // One move, from the left, that ends on the point.
    void dab(Vec2 point) { stroke({point - Vec2{20, 0}, point}); }
};
