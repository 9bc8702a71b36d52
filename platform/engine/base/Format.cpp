/*
 * Measures formatted text before writing it, and shortens long words without splitting a UTF-8
 * letter.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    // The first pass only counts; an error gives a negative count and so an empty text.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, arguments)), '\0');
    va_end(arguments);

    // The first pass used up the list.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::string quoted(std::string_view word) {
    constexpr std::size_t kLongestQuote = 60;  // bytes
    if (word.size() <= kLongestQuote) return "\"" + std::string(word) + "\"";
    std::size_t cut = kLongestQuote;
    // UTF-8 continuation bytes look like 10xxxxxx. A letter in bytes 59 and 60 moves the cut from
    // 60 to 59.
    const auto continuesALetter = [&](std::size_t at) { return (static_cast<unsigned char>(word[at]) & 0xC0) == 0x80; };
    while (cut > 0 && continuesALetter(cut)) --cut;
    return "\"" + std::string(word.substr(0, cut)) + "…\" (" + std::to_string(word.size()) + " bytes)";
}

}  // namespace engine
