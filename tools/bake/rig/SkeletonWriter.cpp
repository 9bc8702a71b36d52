/*
 * Writes a rig as skeleton JSON: bones and slots at rest, one skin, and an animation for each
 * move. Moves are functions of time, so Sampler samples them and keeps the keys that straight
 * lines need to stay within a tolerance. Null means there is nothing to write: a timeline without
 * changes comes back null, and setUnlessNull leaves it out. Gestures find their bone or slot by
 * name, so a part's name has to be the same in both.
 */
#include "bake/rig/SkeletonWriter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kSamplesPerSecond = 60;
constexpr double kPercent = 0.01;
constexpr double kBulge = 0.7;  // how much wider a squashed part gets, for each part of height lost

// How far a straight line between keys may stray from the motion.
constexpr double kDegreesTolerance = 0.04;
constexpr double kUnitsTolerance = 0.15;
constexpr double kFactorTolerance = 0.0005;

double rounded(double value) {
    return std::round(value * 1e4) / 1e4;
}

// One number of a timeline, as a function of the fraction of the move.
struct Field {
    const char* name;
    double atRest;
    std::function<double(double)> at;
};

class Sampler {
public:
    // Both ends are sampled, so half a second has 30 steps and 31 samples. Motion refuses a length
    // of 0, which would leave no step to divide by.
    Sampler(const Move& move, std::vector<Field> fields, double tolerance)
        : seconds_(move.seconds),
          steps_(static_cast<int>(std::ceil(move.seconds * kSamplesPerSecond))),
          fields_(std::move(fields)),
          tolerance_(tolerance) {
        for (const Field& field : fields_) {
            std::vector<double>& row = samples_.emplace_back();
            for (int step = 0; step <= steps_; ++step) row.push_back(field.at(static_cast<double>(step) / steps_));
            // The comparison is exact: fields that stay at rest throughout give no keys, while a
            // constant other value still does.
            moves_ |= std::ranges::any_of(row, [&](double value) { return value != field.atRest; });
        }
    }

    // Null when nothing moves.
    Json keys() const {
        if (!moves_) return nullptr;
        Json all = Json::array({key(0)});
        // Stretches a line from the last key one step at a time, and sets a key at the last step
        // where it still fitted. An even slope ends up with two keys, as the final step gets one
        // in any case.
        for (int from = 0, to = 1; to <= steps_; ++to) {
            if (to < steps_ && isStraight(from, to + 1)) continue;
            all.push_back(key(to));
            from = to;
        }
        return all;
    }

private:
    bool isStraight(int from, int to) const {
        // The fields share their keys, so a bend in one forces a key on the others too.
        for (const std::vector<double>& row : samples_) {
            for (int step = from + 1; step < to; ++step) {
                const double onLine = std::lerp(row[from], row[to], static_cast<double>(step - from) / (to - from));
                if (std::abs(row[step] - onLine) > tolerance_) return false;
            }
        }
        return true;
    }

    Json key(int step) const {
        Json json{{"time", rounded(seconds_ * step / steps_)}};
        for (size_t index = 0; index < fields_.size(); ++index)
            json[fields_[index].name] = rounded(samples_[index][step]);
        return json;
    }

    double seconds_;
    int steps_;
    std::vector<Field> fields_;
    double tolerance_;
    std::vector<std::vector<double>> samples_;
    bool moves_ = false;
};

void setUnlessNull(Json& object, const std::string& key, Json value) {
    if (!value.is_null()) object[key] = std::move(value);
}

Json boneTimelines(const std::string& bone, const Move& move) {
    // `which` is copied because it is gone once the outer lambda returns, while the move and the
    // bone's name outlive the samplers.
    const auto channel = [&](Channel which) { return [&, which](double t) { return move.value(bone, which, t); }; };
    const auto scale = [&](Channel side, double bySquash) {
        return [&, side, bySquash](double t) {
            // A Squash of 10 makes the part 1 - 0.1 = 0.9 high and 1 + 0.1 * 0.7 = 1.07 wide. A
            // Size of 20 makes both 1.2.
            return 1 + kPercent * (move.value(bone, side, t) + move.value(bone, Channel::Size, t) +
                                   move.value(bone, Channel::Squash, t) * bySquash);
        };
    };
    const Sampler turns(move, {{"value", 0, channel(Channel::Turn)}}, kDegreesTolerance);
    const Sampler shifts(move, {{"x", 0, channel(Channel::Forward)}, {"y", 0, channel(Channel::Up)}}, kUnitsTolerance);
    const Sampler scales(move, {{"x", 1, scale(Channel::Wide, kBulge)}, {"y", 1, scale(Channel::Tall, -1)}},
                         kFactorTolerance);
    Json timelines;
    setUnlessNull(timelines, "rotate", turns.keys());
    setUnlessNull(timelines, "translate", shifts.keys());
    setUnlessNull(timelines, "scale", scales.keys());
    return timelines;
}

// Where several slots would stand in for the same one, the frontmost wins.
bool isShown(const Rig& rig, const Rig::Slot& slot, const Move& move, double fraction) {
    const auto isCalled = [&](const Rig::Slot& other) { return move.value(other.name, Channel::Show, fraction) > 0; };
    const auto displaces = [&](const Rig::Slot& other) {
        // Addresses stand for the drawing order, so `slot` has to be the element of rig.slots
        // itself, not a copy. When "eyes-closed" and "eyes-wide" are both called, the later of
        // them shows and "eyes" does not.
        const bool isRival = other.replaces == slot.name || (other.replaces == slot.replaces && &other > &slot);
        // Slots that replace nothing share an empty `replaces`, and would count as rivals without
        // the first test.
        return !other.replaces.empty() && isRival && isCalled(other);
    };
    return (slot.shownAtRest || isCalled(slot)) && move.value(slot.name, Channel::Hide, fraction) == 0 &&
           std::ranges::none_of(rig.slots, displaces);
}

Json attachmentKeys(const Rig& rig, const Rig::Slot& slot, const Move& move) {
    Json keys;
    // Starting from the state at rest, a key is written where the state changes. A slot hidden
    // from the middle of a one second move on gets a single key, at 0.5 with a null name. A change
    // that falls between two samples is missed.
    bool shown = slot.shownAtRest;
    const int steps = static_cast<int>(std::ceil(move.seconds * kSamplesPerSecond));
    for (int step = 0; step <= steps; ++step) {
        const double fraction = static_cast<double>(step) / steps;
        if (isShown(rig, slot, move, fraction) == shown) continue;
        shown = !shown;
        keys.push_back({{"time", rounded(fraction * move.seconds)}, {"name", shown ? Json(slot.name) : Json()}});
    }
    return keys;
}

Json slotTimelines(const Rig& rig, const Rig::Slot& slot, const Move& move) {
    // A Fade of 25 gives an alpha of 0.75.
    const auto alpha = [&](double t) { return 1 - kPercent * move.value(slot.name, Channel::Fade, t); };
    Json timelines;
    setUnlessNull(timelines, "attachment", attachmentKeys(rig, slot, move));
    // An accessory's alpha belongs to the scenes.
    if (!isAccessory(slot.name)) {
        setUnlessNull(timelines, "alpha", Sampler(move, {{"value", 1, alpha}}, kFactorTolerance).keys());
    }
    return timelines;
}

Json animationOf(const Rig& rig, const Move& move) {
    Json animation;
    // An animation lasts until its last key, and this one is there however little moves.
    animation["bones"][rig.bones.front().name]["rotate"] = Json::array({{{"time", rounded(move.seconds)}}});
    for (const Rig::Bone& bone : rig.bones)
        setUnlessNull(animation["bones"], bone.name, boneTimelines(bone.name, move));
    animation["slots"] = Json::object();
    for (const Rig::Slot& slot : rig.slots)
        setUnlessNull(animation["slots"], slot.name, slotTimelines(rig, slot, move));
    return animation;
}

Json placeWithin(const Rig& rig, const std::string& bone, engine::Vec2 place) {
    // Subtracting is enough because bones are written without a turn or a scale at rest. The bone
    // has to exist, as findBone gives null otherwise.
    const engine::Vec2 local = place - rig.findBone(bone)->pivot;
    return {{"x", rounded(local.x)}, {"y", rounded(local.y)}};
}

Json boneOf(const Rig& rig, const Rig::Bone& bone) {
    Json json{{"name", bone.name}};
    if (bone.parent.empty()) return json;
    json["parent"] = bone.parent;
    json.update(placeWithin(rig, bone.parent, bone.pivot));
    return json;
}

Json attachmentOf(const Rig& rig, const Rig::Slot& slot) {
    const Rig::Picture& picture = rig.pictures[slot.picture];
    Json json = placeWithin(rig, slot.bone, slot.centre);
    // The picture goes by its own name, so several slots can share one, each at its own scale.
    json["path"] = picture.name;
    json["width"] = rounded(picture.image.width() * slot.scale);
    json["height"] = rounded(picture.image.height() * slot.scale);
    return json;
}

}  // namespace

std::string skeletonJson(const Rig& rig) {
    Json file{{"skeleton", {{"version", "4.1"}}}};
    for (const Rig::Bone& bone : rig.bones) file["bones"].push_back(boneOf(rig, bone));
    Json skin{{"name", "default"}};
    for (const Rig::Slot& slot : rig.slots) {
        file["slots"].push_back({{"name", slot.name}, {"bone", slot.bone}});
        // A slot without this starts hidden. An attachment key brings it in by the slot's name,
        // which is also its name in the skin.
        if (slot.shownAtRest) file["slots"].back()["attachment"] = slot.name;
        skin["attachments"][slot.name][slot.name] = attachmentOf(rig, slot);
    }
    file["skins"] = Json::array({skin});
    for (const auto& [name, move] : rig.moves) file["animations"][name] = animationOf(rig, move);
    return file.dump();
}

}  // namespace bake
