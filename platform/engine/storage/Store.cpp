#include "engine/storage/Store.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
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

struct Store {
    std::filesystem::path file;  // empty while the store is closed
    Values values;
    Values onDisk;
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

Values load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};

    std::string reason = "the file is damaged";
    const std::optional<std::string> text = files::readPath(file, reason);
    const Json json = text ? Json::parse(withHugeNumbersAsNull(*text), nullptr, /*allow_exceptions=*/false) : Json();
    if (!json.is_object()) {
        log::warn("Cannot read %s: %s; starting afresh", file.c_str(), reason.c_str());
        return {};
    }
    Values values;
    for (const auto& [key, entry] : json.items()) {
        if (const std::optional<Value> value = fromJson(entry)) {
            values.emplace(key, *value);
        } else {
            values.emplace(key, nullptr);
            log::warn("Ignoring \"%s\" in %s: the value is damaged", key.c_str(), file.c_str());
        }
    }
    return values;
}

template <typename T>
T get(std::string_view key, T fallback) {
    const Values& values = theStore().values;
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void set(std::string_view key, Value value) {
    theStore().values.insert_or_assign(std::string(key), value);
    report(EventKind::Store, std::string(key) + " " + toJson(value).dump());
}

}  // namespace

bool has(std::string_view key) {
    return theStore().values.contains(key);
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
    if (store.file.empty() || store.values == store.onDisk) return;
    Json json = Json::object();
    for (const auto& [key, value] : store.values) json[key] = toJson(value);
    if (files::writeAtomically(store.file, json.dump(2) + "\n")) store.onDisk = store.values;
}

void open() {
    Store& store = theStore();
    store.file = files::writableFolder() / kFileName;
    files::removeAbandonedDrafts(store.file);
    store.values = store.onDisk = load(store.file);
}

void close() {
    flush();
    theStore() = {};
}

}  // namespace engine::store
