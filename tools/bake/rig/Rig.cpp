/*
 * Turns an SVG source into bones, slots, pictures and moves. RigReader is good for one read, in a
 * fixed order: borrowed parts come in, the figure is placed, names are checked, bones are made,
 * slots are drawn and moves are read. It moves nodes and rewrites attributes of the SVG as it
 * goes, so what a step alters has to be read before it. Pivots and centres are absolute places in
 * skeleton space, which SkeletonWriter makes relative to a bone.
 */
#include "bake/rig/Rig.h"

#include <algorithm>
#include <cctype>

#include "bake/core/Error.h"
#include "bake/core/Words.h"
#include "bake/rig/Foam.h"
#include "bake/rig/Likeness.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;

constexpr const char* kRoot = "root";      // never moves
constexpr const char* kFigure = "figure";  // carries the whole drawing
constexpr int kOverhang = 100;             // how far a part may reach beyond the viewBox
constexpr int kClearEdge = 1;              // keeps the edge of a turned picture smooth

std::vector<std::string> listOf(std::string text) {
    std::ranges::replace(text, ',', ' ');
    return wordsOf(text);
}

// A missing attribute counts as no numbers, so it fails like a wrong count. Commas and spaces both
// separate: "0,0 400 300" is four numbers.
std::vector<float> numbersOf(pugi::xml_node element, const char* attribute, size_t count) {
    std::vector<float> numbers;
    for (const std::string& word : listOf(element.attribute(attribute).value())) numbers.push_back(numberOf(word));
    if (numbers.size() != count) {
        throw std::runtime_error(std::string(attribute) + " needs " + std::to_string(count) + " numbers");
    }
    return numbers;
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

// The plans lie beside the animals, wherever under assets/ the rig itself is.
fs::path planFolder(const fs::path& source) {
    // Climbs from the source's own folder towards the root of the path, where has_relative_path
    // turns false and the search ends.
    for (fs::path folder = source.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "animals/motion")) return folder / "animals/motion";
    }
    throw std::runtime_error("there is no folder of body plans");
}

class RigReader {
public:
    RigReader(Tray& tray, const fs::path& source) : tray_(tray), svg_(Svg::load(tray, source)) {
        rig_.name = source.stem().string();
    }

    Rig read() {
        figure_ = svg_.root().find_child_by_attribute("g", "id", rig_.name.c_str());
        if (!figure_) throw std::runtime_error("a rig needs a top group with the id " + rig_.name);
        borrowParts(svg_, figure_);
        // Has to come before the first pivotOf, which uses the offset and the scale that are set
        // here.
        placeFigure();
        for (const pugi::xml_node part : figure_.children()) parts_.push_back(part);
        checkNames();

        // These two are there from the start because boneOf ends its search for parents at a known
        // bone, and the writer takes the front bone for the root.
        rig_.bones = {{kRoot, "", {}}, {kFigure, kRoot, pivotOf(figure_)}};
        for (const pugi::xml_node part : parts_) boneOf(part.attribute("id").value(), 0);
        drawSlots();
        readMoves();
        return std::move(rig_);
    }

private:
    // A data-place of "10 20 2" puts the drawing at 10, 20 and at twice its size. It takes the
    // place of a transform that the group already has.
    void placeFigure() {
        if (!figure_.attribute("data-place")) return;
        const std::vector<float> place = numbersOf(figure_, "data-place", 3);
        offset_ = {place[0], place[1]};
        scale_ = place[2];
        std::ostringstream transform;
        transform << "translate(" << offset_.x << ' ' << offset_.y << ") scale(" << scale_ << ')';
        setAttribute(figure_, "transform", transform.str());
    }

    Vec2 pivotOf(pugi::xml_node part) const {
        if (!part.attribute("data-pivot")) return {};
        const std::vector<float> place = numbersOf(part, "data-pivot", 2);
        // With a place of "10 20 2", a pivot of "5 30" becomes 10 + 5 * 2 = 20 and -(20 + 30 * 2)
        // = -80.
        return {offset_.x + place[0] * scale_, -(offset_.y + place[1] * scale_)};
    }

    void checkNames() const {
        for (const pugi::xml_node part : parts_) {
            const std::string name = part.attribute("id").value();
            if (name.empty()) throw std::runtime_error("every child of the top group needs an id");
            // The search gives the first part of that name, so a second one finds its elder
            // instead of itself.
            if (partCalled(name) != part) throw std::runtime_error("two parts are called " + name);
        }
    }

    pugi::xml_node partCalled(const std::string& name) const {
        const auto found =
            std::ranges::find_if(parts_, [&](pugi::xml_node part) { return part.attribute("id").value() == name; });
        return found == parts_.end() ? pugi::xml_node() : *found;
    }

    // A hidden "eyes-closed" takes the place of "eyes".
    std::string replacedBy(pugi::xml_node part) const {
        const std::string name = part.attribute("id").value();
        // The last dash decides: "eyes-half-closed" stands in for "eyes-half", not for "eyes".
        // Without a dash the stem is the whole name, and nothing is replaced.
        const std::string stem = name.substr(0, name.rfind('-'));
        return isHidden(part) && !isAccessory(name) && stem != name && partCalled(stem) ? stem : "";
    }

    static bool isHidden(pugi::xml_node part) { return part.attribute("display").value() == std::string("none"); }

    // The bone that carries a part: its own, made here if need be, or else that of its parent.
    std::string boneOf(const std::string& name, size_t depth) {
        if (rig_.findBone(name)) return name;
        const pugi::xml_node part = partCalled(name);
        if (!part) throw std::runtime_error("the parent \"" + name + "\" is not a part");
        // A chain of parents without repeats is no longer than the list of parts, so a greater
        // depth means a loop.
        if (depth > parts_.size()) throw std::runtime_error("\"" + name + "\" hangs from itself");

        const std::string replaced = replacedBy(part);
        const char* usualParent = replaced.empty() ? kFigure : replaced.c_str();
        std::string parent = boneOf(part.attribute("data-parent").as_string(usualParent), depth + 1);
        if (!part.attribute("data-pivot")) return parent;
        rig_.bones.push_back({name, parent, pivotOf(part)});
        return name;
    }

    // Each part is drawn alone, the others waiting as definitions because parts may use one another.
    void drawSlots() {
        // Gathered before the drawing because display decides both what shows at rest and what is
        // replaced, and it is removed below so that hidden parts get drawn too.
        std::vector<Rig::Slot> slots;
        for (const pugi::xml_node part : parts_) {
            const std::string name = part.attribute("id").value();
            slots.push_back({.name = name,
                             .bone = boneOf(name, 0),
                             .shownAtRest = !isHidden(part) || isAccessory(name),
                             .replaces = replacedBy(part)});
        }
        const Vec2 topLeft = widenCanvas();
        pugi::xml_node waiting = svg_.root().append_child("defs");
        for (pugi::xml_node part : parts_) waiting.append_move(part).remove_attribute("display");
        for (size_t index = 0; index < parts_.size(); ++index) {
            // Moving a node keeps its handle in parts_ valid. The part goes back to the
            // definitions afterwards, so that the next one is alone in the figure.
            figure_.append_move(parts_[index]);
            if (slots[index].name == kFoamPart) {
                addFoam(slots[index], parts_[index], topLeft);
            } else {
                addSlot(slots[index], svg_.render(), topLeft);
            }
            waiting.append_move(parts_[index]);
        }
    }

    // Makes one unit one pixel. Gives the canvas's top left corner in skeleton space.
    Vec2 widenCanvas() {
        // A viewBox of 0 0 400 300 becomes -100 -100 600 500, and the corner returned is -100,
        // 100.
        const std::vector<float> box = numbersOf(svg_.root(), "viewBox", 4);
        const int left = static_cast<int>(box[0]) - kOverhang;
        const int top = static_cast<int>(box[1]) - kOverhang;
        const std::string width = std::to_string(static_cast<int>(box[2]) + 2 * kOverhang);
        const std::string height = std::to_string(static_cast<int>(box[3]) + 2 * kOverhang);
        setAttribute(svg_.root(), "width", width);
        setAttribute(svg_.root(), "height", height);
        setAttribute(svg_.root(), "viewBox",
                     std::to_string(left) + " " + std::to_string(top) + " " + width + " " + height);
        return {static_cast<float>(left), static_cast<float>(-top)};
    }

    void addSlot(Rig::Slot slot, const Image& canvas, Vec2 topLeft) {
        const PixelBox box = canvas.drawnBox();
        // A part that draws nothing gets no slot, though it may still be a bone.
        if (box.width == 0) return;
        slot.picture = rig_.pictures.size();
        // With the corner at -100, 100, a box of 40 by 20 at 150, 220 has its centre at 70, -130.
        // The clear edge is equal on all sides, so it does not shift the centre.
        slot.centre = topLeft + Vec2{box.x + box.width / 2.0f, -box.y - box.height / 2.0f};
        rig_.pictures.push_back({slot.name, canvas.cropped({box.x - kClearEdge, box.y - kClearEdge,
                                                            box.width + 2 * kClearEdge, box.height + 2 * kClearEdge})});
        rig_.slots.push_back(std::move(slot));
    }

    // Each child of the part is one kind of clump.
    void addFoam(Rig::Slot slot, pugi::xml_node part, Vec2 topLeft) {
        const size_t first = rig_.slots.size();
        for (const pugi::xml_node clump : part.children()) setAttribute(clump, "display", "none");
        for (const pugi::xml_node clump : part.children()) {
            // Counts the foam slots made so far, so a clump that draws nothing uses up no number.
            const std::string numbered = "foam-" + std::to_string(rig_.slots.size() - first + 1);
            slot.name = clump.attribute("id").as_string(numbered.c_str());
            setAttribute(clump, "display", "inline");
            addSlot(slot, svg_.render(), topLeft);
            setAttribute(clump, "display", "none");
        }
        spreadFoam(rig_, first);
    }

    void readMoves() {
        Motion motion;
        const std::string plan = svg_.root().attribute("data-rig").value();
        if (plan != "own") readPlan(motion, plan);
        motion.read(svg_.find("motion").text().get(), "motion");

        const pugi::xml_attribute listed = svg_.root().attribute("data-moves");
        const bool facesLeft = svg_.root().attribute("data-faces").value() == std::string("left");
        // data-moves picks the moves and their order. A move left out of it can still be the base
        // of a listed one, since Motion::move works that in.
        for (const std::string& name : listed ? listOf(listed.value()) : motion.names()) {
            Move move = motion.move(name);
            // Turn and Forward change sign for a figure that faces left, and distances follow the
            // scale of data-place. At scale 0.5 and facing left, a gain of 1 becomes -1 for Turn,
            // -0.5 for Forward and 0.5 for Up.
            for (Gesture& gesture : move.gestures) {
                const bool hasASide = gesture.channel == Channel::Turn || gesture.channel == Channel::Forward;
                if (facesLeft && hasASide) gesture.gain = -gesture.gain;
                if (gesture.channel == Channel::Forward || gesture.channel == Channel::Up) gesture.gain *= scale_;
            }
            rig_.moves.emplace_back(name, std::move(move));
        }
    }

    void readPlan(Motion& motion, const std::string& plan) {
        const fs::path folder = planFolder(svg_.file());
        // The shared lines come first, so that the plan's lines, and after them the rig's own, can
        // replace them.
        for (const std::string& name : {std::string("animal"), plan}) {
            motion.read(tray_.read(folder / (name + ".motion")), name + ".motion");
        }
    }

    Tray& tray_;
    Svg svg_;
    pugi::xml_node figure_;
    Vec2 offset_;  // of the drawing, y down
    float scale_ = 1;
    std::vector<pugi::xml_node> parts_;
    Rig rig_;
};

}  // namespace

bool isAccessory(std::string_view slot) {
    // isupper is undefined for a negative char, which a byte outside ASCII can be, hence the cast.
    return !slot.empty() && std::isupper(static_cast<unsigned char>(slot.front()));
}

Rig Rig::load(Tray& tray, const fs::path& source) {
    try {
        return RigReader(tray, source).read();
    } catch (const Error&) {
        // An Error goes on unchanged, while a plain runtime_error gets the source attached below.
        throw;
    } catch (const std::runtime_error& fault) {
        throw Error(source, fault.what());
    }
}

const Rig::Bone* Rig::findBone(std::string_view bone) const {
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    // The pointer goes stale once a bone is added to the vector.
    return found == bones.end() ? nullptr : &*found;
}

}  // namespace bake
