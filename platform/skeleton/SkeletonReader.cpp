/*
 * Turns skeleton JSON into SkeletonData in two stages. DocumentReader first builds the JSON tree
 * and notes the order of the animations; the read functions then walk that tree through Field,
 * which checks types, fills in defaults and throws FormatError with the path of the offending
 * value. Names become indices as they are met, so readSkeleton() reads bones before slots, slots
 * before skins, and skins before whatever names an attachment. Keys outside a reader's list are
 * refused, not skipped.
 */
#include "skeleton/SkeletonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "skeleton/FormatError.h"

namespace skeleton {
namespace {

using Json = nlohmann::json;
using Names = std::initializer_list<std::string_view>;

constexpr double kLargestNumber = 1e6;
constexpr int kDeepestNesting = 16;
// One Bezier segment of one number takes two for the leaving handle, then two for the arriving
// one.
constexpr size_t kHandleNumbers = 4;
// Follows the digits of RRGGBBAA. The position here also picks the component's handles in an rgba
// curve, so the order matters twice.
constexpr float Color::*kComponents[] = {&Color::r, &Color::g, &Color::b, &Color::a};

// A value of the file that knows where it lies, so that every complaint says where. It names its place through
// the field that it was found in, and so must not outlive that field; the lists are only taken from fields that
// have a name.
class Field {
public:
    explicit Field(const Json& json) : json_(&json) {}

    // A bad x in the fourth bone gives "/bones/3/x: expected a number within a million". A
    // complaint about the file itself has no path in front.
    [[noreturn]] void refuse(const std::string& reason) const {
        const std::string path = this->path();
        throw FormatError(path.empty() ? reason : path + ": " + reason);
    }

    // A null written in the file counts as absent too, so it takes the same default as a missing
    // key.
    bool isAbsent() const { return json_->is_null(); }
    bool isText() const { return json_->is_string(); }

    // A missing key yields a field on a shared null, which still knows its path. The field it is
    // asked of must be a real object, though: looking inside an absent one is refused.
    Field operator[](std::string_view key) const {
        static const Json kAbsent;
        expect(json_->is_object(), "an object");
        const auto found = json_->find(key);
        return {found == json_->end() ? kAbsent : *found, this, key};
    }

    // An absent field gives an empty list here and in elements(), so optional sections need no
    // test by the caller. Each member points back to this field for its path, which is why a
    // temporary is ruled out.
    std::vector<std::pair<std::string, Field>> members() const& {
        expect(isAbsent() || json_->is_object(), "an object");
        std::vector<std::pair<std::string, Field>> all;
        for (const auto& [key, value] : json_->items()) all.emplace_back(key, Field(value, this, key));
        return all;
    }
    std::vector<std::pair<std::string, Field>> members() const&& = delete;

    std::vector<Field> elements() const& {
        expect(isAbsent() || json_->is_array(), "a list");
        std::vector<Field> all;
        for (const Json& value : *json_) all.push_back(Field(value, this, all.size()));
        return all;
    }
    std::vector<Field> elements() const&& = delete;

    void allowOnly(Names keys) const {
        expect(isAbsent() || json_->is_object(), "an object");
        for (const auto& [key, value] : json_->items()) {
            // Even a key whose value is null is refused if it is not on the list.
            if (std::ranges::find(keys, key) == keys.end()) (*this)[key].refuse("not supported");
        }
    }

    float number(float whenAbsent = 0) const {
        if (isAbsent()) return whenAbsent;
        // The type is tested first, since get() throws the library's own exception on a value that
        // is not a number.
        expect(json_->is_number() && std::abs(json_->get<double>()) <= kLargestNumber, "a number within a million");
        return json_->get<float>();
    }

    std::string text() const {
        expect(isText(), "a text");
        return json_->get<std::string>();
    }

    template <typename Named>
    int indexIn(const std::vector<Named>& items, const std::string& name) const {
        // The name may be this field's text or its key; the field itself only says where the
        // complaint belongs. With duplicate names the first item is found.
        const int index = indexOf(items, name);
        if (index == kNone) refuse("\"" + name + "\" has not been defined");
        return index;
    }

private:
    // The key is the document's own, or the caller's, which outlives the field.
    Field(const Json& json, const Field* within, std::string_view key) : json_(&json), within_(within), key_(key) {}
    Field(const Json& json, const Field* within, size_t index) : json_(&json), within_(within), index_(index) {}

    std::string path() const {
        if (!within_) return "";
        // The pointer tells a key from an index, because an empty key still has one while a
        // default string_view has none.
        return within_->path() + "/" + (key_.data() ? std::string(key_) : std::to_string(index_));
    }

    void expect(bool holds, const char* what) const {
        if (!holds) refuse(std::string("expected ") + what);
    }

    const Json* json_;
    const Field* within_ = nullptr;  // null for the file itself
    std::string_view key_;           // or, in a list, the index
    size_t index_ = 0;
};

// Reads the file's objects as the library does, and notes the order of the animations, which the objects forget.
// A file nested too deeply, or with a key twice in one object, is refused as it is read: the objects would keep only
// the last of its values.
class DocumentReader : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    DocumentReader(Json& document, std::vector<std::string>& animations)
        : json_sax_dom_parser(document), document_(document), animations_(animations) {}

    // These hide the library's functions rather than override them, so the parser must be handed a
    // DocumentReader. The steps depend on their order: depth is checked before anything is added,
    // and opened() can find the new value only after the library has put it in place.
    bool start_object(size_t size) { return deeper() && json_sax_dom_parser::start_object(size) && opened(); }
    bool start_array(size_t size) { return deeper() && json_sax_dom_parser::start_array(size) && opened(); }
    bool end_object() {
        open_.pop_back();
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        open_.pop_back();
        return json_sax_dom_parser::end_array();
    }

    bool key(Json::string_t& name) {
        // This has to precede the library's key(), which adds the name to the object at once and
        // would make every key look like a repeat.
        if (open_.back()->contains(name)) throw FormatError("\"" + name + "\" comes twice");
        // Depth 1 is within the file's object, 2 within one of its members.
        if (open_.size() == 1) isInAnimations_ = name == "animations";
        // With "Walk" written before "Idle", the list here keeps Walk, Idle, while the object
        // sorts its keys to Idle, Walk.
        if (open_.size() == 2 && isInAnimations_) animations_.push_back(name);
        lastKey_ = name;
        return json_sax_dom_parser::key(name);
    }

private:
    bool deeper() const {
        // The outermost value is opened with a size of 0, so 17 levels may be open at once and the
        // 18th is refused.
        if (open_.size() > kDeepestNesting) throw FormatError("nested too deeply");
        return true;
    }

    // Notes where the object or list just begun lies, which the library keeps to itself.
    bool opened() {
        Json* within = open_.empty() ? nullptr : open_.back();
        // The new value is the document itself, the last item of the enclosing list, or the member
        // under the key read just before it.
        open_.push_back(!within ? &document_ : within->is_array() ? &within->back() : &(*within)[lastKey_]);
        return true;
    }

    Json& document_;
    std::vector<std::string>& animations_;
    // The objects and lists now open, innermost last. A list grows only once what is open within it has ended, so
    // the places stay good.
    std::vector<Json*> open_;
    std::string lastKey_;
    bool isInAnimations_ = false;
};

void parse(std::string_view text, Json& document, std::vector<std::string>& animations) {
    DocumentReader reader(document, animations);
    try {
        Json::sax_parse(text, &reader);
    } catch (const Json::exception& error) {
        // Gives callers one exception type to catch, whether the text is broken JSON or JSON that
        // does not fit.
        throw FormatError(std::string("not JSON: ") + error.what());
    }
}

Placement readPlacement(const Field& field) {
    return {field["x"].number(), field["y"].number(), field["rotation"].number(), field["scaleX"].number(1),
            field["scaleY"].number(1)};
}

Color readColor(const Field& field) {
    Color color;
    // No colour means opaque white, the default of Color.
    if (field.isAbsent()) return color;
    const std::string hex = field.text();
    if (hex.size() != 2 * std::size(kComponents)) field.refuse("expected a colour as RRGGBBAA");
    const char* digits = hex.data();
    for (const auto component : kComponents) {
        unsigned byte = 0;
        // Both characters must be consumed: "4G" stops after one and is refused, while "80" gives
        // 128, or about 0.502 once divided by 255.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) field.refuse("expected hex digits");
        color.*component = static_cast<float>(byte) / 255;
        digits += 2;
    }
    return color;
}

int readAttachmentName(const Field& field, const SlotData& slot) {
    // The index is into this slot's own attachments, so they must be complete before this is
    // called.
    return field.isAbsent() ? kNone : field.indexIn(slot.attachments, field.text());
}

// A timeline of several numbers lists the handles of each in turn.
void readJoin(const Field& field, size_t component, Key& key) {
    // Leaves the key with the join it was made with.
    if (field.isAbsent()) return;
    if (field.isText()) {
        if (field.text() != "stepped") field.refuse("not supported");
        key.join = Key::Join::Step;
        return;
    }
    const std::vector<Field> numbers = field.elements();
    // For y in a translate key the component is 1, so its handles are numbers 4 to 7 and the list
    // needs at least 8. The alpha of an rgba key starts at 12 and needs 16.
    const size_t first = component * kHandleNumbers;
    if (numbers.size() < first + kHandleNumbers) field.refuse("too few numbers");
    key.join = Key::Join::Bezier;
    key.leaving = {numbers[first].number(), numbers[first + 1].number()};
    key.arriving = {numbers[first + 2].number(), numbers[first + 3].number()};
}

class AnimationReader {
public:
    // Good for one animation: read() moves the result out, and the duration builds up across all
    // timelines read before that.
    explicit AnimationReader(const SkeletonData& data) : data_(data) {}

    Animation read(const std::string& name, const Field& field) {
        field.allowOnly({"bones", "slots"});
        animation_.name = name;
        // Kept as named fields because members() cannot be called on temporaries, and the members
        // go on pointing to them.
        const Field bones = field["bones"], slots = field["slots"];
        for (const auto& [bone, timelines] : bones.members()) {
            readBoneTimelines(timelines.indexIn(data_.bones, bone), timelines);
        }
        for (const auto& [slot, timelines] : slots.members()) {
            readSlotTimelines(timelines.indexIn(data_.slots, slot), timelines);
        }
        return std::move(animation_);
    }

private:
    void readBoneTimelines(int bone, const Field& field) {
        field.allowOnly({"rotate", "translate", "scale"});
        // Takes one component out of a timeline. The value names lead the list, so the component's
        // number also finds its name. A translate key of only "x": 10 gives 10 to the x curve and
        // 0 to the y curve; a scale key without "y" gives 1, the neutral value from Placement.
        const auto add = [&](float Placement::*property, const char* timeline, Names values, size_t component) {
            const std::string name(values.begin()[component]);
            const float neutral = Placement{}.*property;
            Curve curve = readCurve(field[timeline], values, component,
                                    [&](const Field& key) { return key[name].number(neutral); });
            if (!curve.empty()) animation_.bones.push_back({bone, property, std::move(curve)});
        };
        add(&Placement::rotation, "rotate", {"value", "time", "curve"}, 0);
        add(&Placement::x, "translate", {"x", "y", "time", "curve"}, 0);
        add(&Placement::y, "translate", {"x", "y", "time", "curve"}, 1);
        add(&Placement::scaleX, "scale", {"x", "y", "time", "curve"}, 0);
        add(&Placement::scaleY, "scale", {"x", "y", "time", "curve"}, 1);
    }

    void readSlotTimelines(int slot, const Field& field) {
        field.allowOnly({"attachment", "rgba", "alpha"});
        const auto add = [&](float Color::*component, Curve curve) {
            if (!curve.empty()) animation_.colors.push_back({slot, component, std::move(curve)});
        };
        // The same list of keys is read four times, once for each component, since every curve
        // holds a single number.
        for (size_t index = 0; index < std::size(kComponents); ++index) {
            const auto component = kComponents[index];
            add(component, readCurve(field["rgba"], {"color", "time", "curve"}, index,
                                     [&](const Field& key) { return readColor(key["color"]).*component; }));
        }
        add(&Color::a, readCurve(field["alpha"], {"value", "time", "curve"}, 0,
                                 [](const Field& key) { return key["value"].number(); }));
        readAttachmentChanges(slot, field["attachment"]);
    }

    void readAttachmentChanges(int slot, const Field& field) {
        AttachmentTimeline timeline{slot, {}};
        float time = 0;
        for (const Field& key : field.elements()) {
            key.allowOnly({"name", "time"});
            time = readTime(key, time);
            // A key without a name changes the slot to kNone, so it shows nothing from then on.
            timeline.changes.push_back({time, readAttachmentName(key["name"], data_.slots[slot])});
        }
        if (!timeline.changes.empty()) animation_.attachments.push_back(std::move(timeline));
    }

    template <typename ReadValue>
    Curve readCurve(const Field& field, Names allowed, size_t component, ReadValue readValue) {
        Curve curve;
        for (const Field& key : field.elements()) {
            key.allowOnly(allowed);
            // The time is checked against the last key already stored, and the key must be in the
            // curve before readJoin() can fill in its join.
            curve.push_back({readTime(key, curve.empty() ? 0 : curve.back().time), readValue(key)});
            readJoin(key["curve"], component, curve.back());
        }
        return curve;
    }

    float readTime(const Field& key, float earliest) {
        const float time = key["time"].number();
        // Equal times pass. A key without a time counts as 0, so it is refused after any later
        // key, and negative times are refused from the first key on.
        if (time < earliest) key.refuse("time runs backwards");
        // The animation lasts until the latest key of any of its timelines; without keys it lasts
        // 0.
        animation_.duration = std::max(animation_.duration, time);
        return time;
    }

    const SkeletonData& data_;
    Animation animation_;
};

void readBone(const Field& field, SkeletonData& data) {
    field.allowOnly({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length", "color"});
    const Field parent = field["parent"];
    // The parent is sought among the bones read so far, so it always has a smaller index, and a
    // bone cannot be its own parent or part of a loop. Length and colour are accepted but not
    // stored.
    data.bones.push_back({field["name"].text(), parent.isAbsent() ? kNone : parent.indexIn(data.bones, parent.text()),
                          readPlacement(field)});
}

SlotData readSlot(const Field& field, const SkeletonData& data) {
    field.allowOnly({"name", "bone", "color", "attachment"});
    // The shown attachment stays kNone for now, because the slot has no attachments until the
    // skins are read.
    return {field["name"].text(), field.indexIn(data.bones, field["bone"].text()), readColor(field["color"]), {}};
}

Attachment readAttachment(const std::string& name, const Field& field, const Atlas& atlas) {
    // Tested before the keys, so that another type is named as the reason rather than one of its
    // unfamiliar keys.
    if (!field["type"].isAbsent() && field["type"].text() != "region") field.refuse("only regions are supported");
    field.allowOnly({"type", "path", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"});
    // The attachment's own name doubles as the region's name unless a path is given.
    const std::string path = field["path"].isAbsent() ? name : field["path"].text();
    const auto region = atlas.regions.find(path);
    if (region == atlas.regions.end()) field.refuse("the atlas has no region \"" + path + "\"");
    return {name, readPlacement(field), field["width"].number(), field["height"].number(), region->second};
}

void readSkin(const Field& field, const Atlas& atlas, SkeletonData& data) {
    field.allowOnly({"name", "attachments"});
    if (field["name"].text() != "default") field.refuse("only the default skin is supported");
    const Field all = field["attachments"];
    for (const auto& [slotName, attachments] : all.members()) {
        // The reference stays good because all slots exist by now and none is added while skins
        // are read.
        SlotData& slot = data.slots[attachments.indexIn(data.slots, slotName)];
        for (const auto& [name, attachment] : attachments.members()) {
            slot.attachments.push_back(readAttachment(name, attachment, atlas));
        }
    }
}

}  // namespace

SkeletonData readSkeleton(std::string_view json, const Atlas& atlas) {
    Json document;
    std::vector<std::string> animationOrder;
    parse(json, document, animationOrder);
    const Field file(document);
    file.allowOnly({"skeleton", "bones", "slots", "skins", "animations"});
    const Field bonesField = file["bones"], slotsField = file["slots"], skinsField = file["skins"];
    const Field animationsField = file["animations"];

    SkeletonData data;
    for (const Field& bone : bonesField.elements()) readBone(bone, data);
    if (data.bones.empty()) file.refuse("there are no bones");

    // Kept for the second pass below, which needs each slot's field again.
    const std::vector<Field> slots = slotsField.elements();
    for (const Field& slot : slots) data.slots.push_back(readSlot(slot, data));
    for (const Field& skin : skinsField.elements()) readSkin(skin, atlas, data);
    for (size_t index = 0; index < slots.size(); ++index) {
        // Only now can the set-up attachment be turned into an index, as the skins have filled the
        // slots' lists.
        data.slots[index].attachment = readAttachmentName(slots[index]["attachment"], data.slots[index]);
    }

    std::vector<std::pair<std::string, Field>> animations = animationsField.members();
    // Every member's name was noted during parsing and none comes twice, so its place is found and
    // is unique.
    const auto placeInFile = [&](const auto& animation) { return std::ranges::find(animationOrder, animation.first); };
    std::ranges::sort(animations, {}, placeInFile);
    for (const auto& [name, animation] : animations)
        data.animations.push_back(AnimationReader(data).read(name, animation));
    return data;
}

}  // namespace skeleton
