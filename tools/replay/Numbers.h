// Reads a word as a number, strictly: the whole word, in range, and neither infinite nor NaN.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace replay {

template <typename Number>
std::optional<Number> parseNumber(std::string_view word, Number lowest, Number highest) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    const bool isWhole = error == std::errc() && end == word.data() + word.size();
    return isWhole && number >= lowest && number <= highest ? std::optional(number) : std::nullopt;
}

}  // namespace replay
