/*
 * Turns the text of a particle file into an Emitter. PropertyList pairs each key of the XML with
 * the element after it, and parse reads the values out by name. A number out of range leaves a
 * message in `problem`, which is looked at once all have been read; only then is the emission rate
 * worked out.
 */
#include "engine/particles/Emitter.h"

#include <map>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kLargestNumber = 1e6f;

class PropertyList {
public:
    // The stored texts are handles into the XML document, which must therefore outlive the list.
    explicit PropertyList(pugi::xml_node dictionary) {
        for (const pugi::xml_node key : dictionary.children("key"))
            values_[key.child_value()] = key.next_sibling().text();
    }

    std::string text(const std::string& key) { return values_[key].as_string(); }

    float number(const std::string& key, float fallback = 0) {
        const double value = values_[key].as_double(fallback);
        // NaN fails this comparison too, and is refused like a number that is too large.
        if (std::abs(value) <= kLargestNumber) return static_cast<float>(value);
        problem = key + " is out of range";
        return fallback;
    }

    Emitter::Spread spread(const std::string& key, float fallback = 0) {
        return {number(key, fallback), number(key + "Variance")};
    }

    Emitter::ColorSpread color(const std::string& key) {
        const auto channel = [&](const std::string& name) {
            // For colours the word stands before the channel: startColorRed goes with
            // startColorVarianceRed. A missing channel is 1, without variance.
            return Emitter::Spread{number(key + name, 1), number(key + "Variance" + name)};
        };
        return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    }

    std::string problem;

private:
    std::map<std::string, pugi::xml_text> values_;
};

}  // namespace

std::optional<Emitter> Emitter::parse(std::string_view propertyList, std::string& reason) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(propertyList.data(), propertyList.size()); !parsed) {
        reason = parsed.description();
        return std::nullopt;
    }

    PropertyList list(document.child("plist").child("dict"));
    Emitter emitter{
        .texture = list.text("textureFileName"),
        .maxParticles = static_cast<int>(std::min(list.number("maxParticles"), kMostParticles)),
        .duration = list.number("duration"),
        .gravity = {list.number("gravityx"), list.number("gravityy")},
        .positionVariance = {list.number("sourcePositionVariancex"), list.number("sourcePositionVariancey")},
        .lifespan = list.spread("particleLifespan"),
        .angle = list.spread("angle"),
        .speed = list.spread("speed"),
        .startSize = list.spread("startParticleSize"),
        .finishSize = list.spread("finishParticleSize", -1),
        .startRotation = list.spread("rotationStart"),
        .finishRotation = list.spread("rotationEnd"),
        .startColor = list.color("startColor"),
        .finishColor = list.color("finishColor"),
    };
    // A maxParticles below 1 has been cut to 0 and is refused here. The lifespan must be above 0
    // because the rate below is divided by it.
    if (emitter.texture.empty() || emitter.maxParticles <= 0 || emitter.lifespan.mean <= 0) {
        list.problem = "needs a textureFileName, maxParticles and a particleLifespan";
    }
    reason = list.problem;
    if (!reason.empty()) return std::nullopt;

    // With 100 particles that live 2 seconds, an endless emitter gives 50 a second; a duration of
    // 0.5 gives 200, so that all are born before it ends.
    const float secondsToFill =
        emitter.duration > 0 ? std::min(emitter.duration, emitter.lifespan.mean) : emitter.lifespan.mean;
    emitter.emissionRate = std::min(static_cast<float>(emitter.maxParticles) / secondsToFill, kLargestNumber);
    return emitter;
}

}  // namespace engine
