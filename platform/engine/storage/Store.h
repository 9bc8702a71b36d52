// The few values that outlive a run, kept in one small JSON file in the writable folder.
// A key that is absent, or holds a value of another type, reads as the fallback.
#pragma once

#include <string_view>

namespace engine::store {

inline constexpr std::string_view kFileName = "progress.json";

bool has(std::string_view key);  // with a value of any type, even a damaged one
bool getBool(std::string_view key, bool fallback = false);
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);

void setBool(std::string_view key, bool value);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);

// Writes the file if any value differs from it. After a failure the values stay, and the next flush tries again.
void flush();

// For the host: `open` reads the file in the writable folder; `close` flushes and forgets the values.
void open();
void close();

}  // namespace engine::store
