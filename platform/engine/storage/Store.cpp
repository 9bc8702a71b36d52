#include "engine/storage/Store.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine::store {
namespace {

using Json = nlohmann::json;
using Value = std::variant<std::nullptr_t, bool, int, float>;  // null stands for a damaged value
using Values = std::map<std::string, Value, std::less<>>;

// What tells one state of the file from another: each replacement is a new file, written at a new time.
struct Stamp {
    ino_t file = 0;  // 0 while there is no file
    off_t size = 0;
    timespec written{};

    bool operator==(const Stamp& other) const {
        return file == other.file && size == other.size && written.tv_sec == other.written.tv_sec &&
               written.tv_nsec == other.written.tv_nsec;
    }
};

// Another game may keep its progress in the same file. Each writes only what it has changed, over what the file holds
// then, and reads what the other has written.
struct Store {
    std::filesystem::path file;         // empty while the store is closed
    Values values;                      // what the file held when last read, and this game's changes over it
    Values onDisk;                      // what the file held when last read
    std::set<std::string> changed;      // the keys set since this game last wrote the file
    Stamp read;                         // the state of the file that was last read
    bool damaged = false;               // whether that state could not be read, which is logged once
    std::set<std::string> damagedKeys;  // the keys of damaged values met so far, each logged once
};

Store& theStore() {
    static Store instance;
    return instance;
}

template <typename T>
bool fits(const Json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

std::optional<Value> fromJson(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer() && fits<int>(json)) return json.get<int>();
    if (json.is_number_float() && fits<float>(json)) return json.get<float>();
    return std::nullopt;
}

Json toJson(const Value& value) {
    return std::visit([](auto held) { return Json(held); }, value);
}

// The parser refuses the whole text for one number too large for a double. Such a number is read as null, a damaged
// value, so that it costs only its own key.
std::string withHugeNumbersAsNull(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
        const char first = text[start];
        end = start + 1;
        if (first == '"') {
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
        } else if (first == '-' || (first >= '0' && first <= '9')) {
            end = std::min(text.find_first_not_of("0123456789+-.eE", start), text.size());
            const std::string number(text.substr(start, end - start));
            if (std::isinf(std::strtod(number.c_str(), nullptr))) {
                kept += "null";
                continue;
            }
        }
        kept += text.substr(start, end - start);
    }
    return kept;
}

Stamp stampOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return {};
    return {.file = status.st_ino, .size = status.st_size, .written = status.st_mtim};
}

// Nothing when the file is damaged, which is logged. A damaged value is logged the first time it is met.
std::optional<Values> load(const std::filesystem::path& file, std::set<std::string>& damagedKeys) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return Values();

    std::string reason = "the file is damaged";
    const std::optional<std::string> text = files::readPath(file, reason);
    const Json json = text ? Json::parse(withHugeNumbersAsNull(*text), nullptr, /*allow_exceptions=*/false) : Json();
    if (!json.is_object()) {
        log::warn("Cannot read %s: %s; starting afresh", file.c_str(), reason.c_str());
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, entry] : json.items()) {
        if (const std::optional<Value> value = fromJson(entry)) {
            values.emplace(key, *value);
        } else {
            values.emplace(key, nullptr);
            if (damagedKeys.insert(key).second) {
                log::warn("Ignoring \"%s\" in %s: the value is damaged", key.c_str(), file.c_str());
            }
        }
    }
    return values;
}

// Reads the file again if it has changed since it was last read, or, when `forced`, unless it was damaged then too.
// This game's changes stand over what it holds. A damaged file leaves the values as they were.
void reread(Store& store, bool forced) {
    const Stamp now = stampOf(store.file);
    if (now == store.read && (!forced || store.damaged)) return;
    std::optional<Values> loaded = load(store.file, store.damagedKeys);
    store.read = now;
    store.damaged = !loaded;
    if (!loaded) return;
    Values values = *loaded;
    for (const std::string& key : store.changed) values.insert_or_assign(key, store.values.at(key));
    store.onDisk = std::move(*loaded);
    store.values = std::move(values);
}

const Values& currentValues() {
    Store& store = theStore();
    if (!store.file.empty()) reread(store, /*forced=*/false);
    return store.values;
}

template <typename T>
T get(std::string_view key, T fallback) {
    const Values& values = currentValues();
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void set(std::string_view key, Value value) {
    Store& store = theStore();
    store.values.insert_or_assign(std::string(key), value);
    store.changed.emplace(key);
    report(EventKind::Store, std::string(key) + " " + toJson(value).dump());
}

}  // namespace

bool has(std::string_view key) {
    return currentValues().contains(key);
}

bool getBool(std::string_view key, bool fallback) {
    return get(key, fallback);
}

int getInt(std::string_view key, int fallback) {
    return get(key, fallback);
}

float getFloat(std::string_view key, float fallback) {
    return get(key, fallback);
}

void setBool(std::string_view key, bool value) {
    set(key, value);
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

void setFloat(std::string_view key, float value) {
    if (std::isfinite(value)) set(key, value);  // JSON has no way to write the others
}

void flush() {
    Store& store = theStore();
    if (store.file.empty() || store.changed.empty()) return;
    // What was set is compared with what the file holds now, not with what it held when last read: another game, or
    // someone deleting the file to start again, may have changed it since. The stamp could miss a change made within
    // one tick of the clock, so under the lock the file is read again whatever it says.
    bool wrote = false;
    const bool succeeded = files::updateAtomically(store.file, [&store, &wrote]() -> std::optional<std::string> {
        reread(store, /*forced=*/true);
        if (!store.damaged && store.values == store.onDisk) return std::nullopt;
        Json json = Json::object();
        for (const auto& [key, value] : store.values) json[key] = toJson(value);
        wrote = true;
        return json.dump(2) + "\n";
    });
    // After a failure the changes stay, for the next flush. After a success the next read finds the file changed, and
    // reads it again, with whatever another game may have written since.
    if (!succeeded) return;
    if (wrote) {
        store.onDisk = store.values;
        store.damaged = false;
    }
    store.changed.clear();
}

void open() {
    Store& store = theStore();
    store = {};
    if (files::writableFolder().empty()) return;  // there is nowhere to keep anything: play goes on without
    store.file = files::writableFolder() / kFileName;
    files::removeAbandonedDrafts(store.file);
    reread(store, /*forced=*/true);
}

void close() {
    flush();
    theStore() = {};
}

}  // namespace engine::store
