// Which of the catalog's scenes the bench plays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bench {

// The names, each once and in the catalog's order, in which the regular expression finds a match.
// Throws std::invalid_argument for a pattern that is too long, malformed, or too intricate to match.
std::vector<std::string_view> scenesMatching(const std::string& pattern);

}  // namespace bench
