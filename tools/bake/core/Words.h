// Words and numbers, as the sources of rigs, motions and sounds write them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Split at white space.
std::vector<std::string> wordsOf(const std::string& text);

// Throws unless the whole word is a finite number.
double numberOf(std::string_view word);

}  // namespace bake
