/*
 * Fills in a blank SVG card for each salon animal and bakes it to a PNG. Each job parses the blank
 * as XML, colours its frame, hangs the sitter's hair and portrait into it as references to other
 * drawings, and only then has the text rendered. Strand positions come from the animal's own
 * hairdo table, with y turned over on the way, so the card follows that table without a copy of
 * it.
 */
#include "bake/salon/SalonCards.h"

#include <sstream>

#include "bake/core/Error.h"
#include "bake/core/Svg.h"
#include "engine/base/Format.h"
#include "frame/DesignSize.h"
#include "salon/SalonAnimals.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::format;

constexpr float kSceneHeight = kDesignSize.height;  // portraits are drawn in the scene's units, but with y down

struct Card {
    engine::Vec2 middle;  // the point of the scene that lies in the middle of the window
    float zoom = 1;
    const char* frameColor = nullptr;
};

// Entry i belongs to animal i of kSalonAnimals, so the two must keep the same order. The array
// takes its length from there: an animal without an entry here would get a default card, whose
// frameColor is null.
constexpr std::array<Card, kSalonAnimals.size()> kCards{{
    {.middle = {505, 385}, .zoom = 0.37f, .frameColor = "#f2668a"},
    {.middle = {480, 440}, .zoom = 0.34f, .frameColor = "#ff9a2e"},
    {.middle = {493, 430}, .zoom = 0.31f, .frameColor = "#5cc45a"},
    {.middle = {542, 420}, .zoom = 0.34f, .frameColor = "#9a72f0"},
}};

pugi::xml_node addUse(pugi::xml_node parent, const std::string& reference) {
    pugi::xml_node use = parent.append_child("use");
    use.append_attribute("href") = reference.c_str();
    return use;
}

std::string drawingOf(HairType type) {
    if (type == HairType::Straight) return "strands.svg#straight";
    return type == HairType::Curl ? "strands.svg#curl" : "strands.svg#soft-curl";
}

// SVG applies the rightmost transform first: a strand is stretched along its length, then turned,
// then moved to its root. Its width stays as drawn.
void addStrands(pugi::xml_node sitter, const Hairdo& hairdo, std::span<const StrandStyle> strands) {
    pugi::xml_node hair = sitter.append_child("g");
    hair.append_attribute("color") = format("rgb(%d,%d,%d)", hairdo.color.r, hairdo.color.g, hairdo.color.b).c_str();
    for (const StrandStyle& strand : strands) {
        const std::string pose =
            format("translate(%f %f) rotate(%f) scale(1 %f)", strand.root.x, kSceneHeight - strand.root.y,
                   hairdo.rotationOf(strand), strand.length / kFullStrandLength);
        // The gloss shares the strand's pose and lies directly over it, as
        // "strands.svg#curl-gloss" does over "strands.svg#curl".
        for (const char* layer : {"", "-gloss"}) {
            addUse(hair, drawingOf(strand.type) + layer).append_attribute("transform") = pose.c_str();
        }
    }
}

std::vector<StrandStyle> layered(std::span<const StrandStyle> front) {
    std::vector<StrandStyle> strands(front.begin(), front.end());
    // Farthest from the layering point first, so that the nearest strands are painted last and end
    // on top. Being stable, the sort leaves equally distant strands in table order.
    std::ranges::stable_sort(strands, std::greater{},
                             [](const StrandStyle& strand) { return distance(strand.root, kLayeringPoint); });
    return strands;
}

void seat(pugi::xml_node sitter, const SalonAnimal& animal, const Card& card) {
    // Brings the card's middle to the sitter's origin, then shrinks around it: at zoom 0.37, 100
    // units of the scene become 37.
    sitter.append_attribute("transform") =
        format("scale(%f) translate(%f %f)", card.zoom, -card.middle.x, card.middle.y - kSceneHeight).c_str();
    // SVG paints in document order, so these three steps put the face over the back hair and under
    // the front hair.
    addStrands(sitter, animal.hairdo, animal.hairdo.back);
    addUse(sitter, "../" + fs::path(animal.portrait).stem().string() + ".svg#portrait");
    addStrands(sitter, animal.hairdo, layered(animal.hairdo.front));
}

Image drawCard(Tray& tray, const fs::path& blank, const SalonAnimal& animal, const Card& card) {
    // Plain XML until it is filled in, so that the sitter's references to other files are fetched with the card's own.
    pugi::xml_document document;
    if (!document.load_string(tray.read(blank).c_str())) throw Error(blank, "is not well-formed XML");
    // The blank must already hold a "frame" element with a color attribute, and a "sitter":
    // pugixml quietly ignores writes to nodes and attributes it did not find.
    document.select_node("//*[@id='frame']").node().attribute("color") = card.frameColor;
    seat(document.select_node("//*[@id='sitter']").node(), animal, card);

    std::ostringstream text;
    document.save(text);
    return Svg::parse(tray, text.str(), blank).render();
}

}  // namespace

void addSalonCardJobs(Oven& oven) {
    const fs::path blank = oven.sourceFolder() / "salon/props/card.svg";
    for (std::size_t i = 0; i < kCards.size(); ++i) {
        const std::string name = format("Hair_salon_thumb%zu.png", i + 1);
        // The job keeps its own copies of the name, path and index, so it does not depend on this
        // loop when it runs.
        oven.add(name, [=](Tray& tray) { tray.write(name, drawCard(tray, blank, kSalonAnimals[i], kCards[i])); });
    }
}

}  // namespace bake
