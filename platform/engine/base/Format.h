// printf into a string, for the names of numbered files and slots; and a word quoted in a message.
#pragma once

#include <string>
#include <string_view>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// In double quotes; a long word is cut, where a letter ends, and the cut is marked with its length.
std::string quoted(std::string_view word);

}  // namespace engine
