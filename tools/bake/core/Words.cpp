/*
 * Splits text into words and turns a word into a number, strictly.
 */
#include "bake/core/Words.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace bake {

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

double numberOf(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // "12px" stops before its end, an empty word is an error, and "inf" parses but is not finite.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        throw std::runtime_error("\"" + std::string(word) + "\" is not a number");
    }
    return number;
}

}  // namespace bake
