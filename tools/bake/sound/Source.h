// Reading the text that sounds are written in: lines that know where they stand, numbers, and "name=value" settings.
// Whatever cannot be read throws, and `blaming` puts the file and line in front of the reason.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bake/core/Error.h"
#include "bake/sound/Contour.h"

namespace bake::sound {

struct SourceLine {
    std::string place;  // "file:line"
    std::string text;
};

// The lines of a file, without blank lines and "#" comments.
std::vector<SourceLine> readLines(const std::filesystem::path& file);

template <typename Work>
auto blaming(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::runtime_error& fault) {
        throw Error(place, fault.what());
    }
}

// Splits at `separator`, except between double quotes or square brackets. Drops the quotes and empty pieces.
std::vector<std::string> split(std::string_view text, char separator = ' ');

struct Range {
    double lowest = -1e6, highest = 1e6;
};
constexpr Range kFraction{0, 1};
constexpr Range kHertz{10, 20000};
constexpr Range kSeconds{0, 300};
constexpr Range kDecibels{-60, 20};
constexpr Range kSemitones{-36, 36};

double toNumber(std::string_view text, Range range = {});

// Each setting is taken once; `finish` then refuses those that nobody took, so a misspelt name cannot pass unnoticed.
// A fallback is written as in the source, and a setting without one is required.
class Settings {
public:
    explicit Settings(const std::vector<std::string>& words);

    bool has(const std::string& name) const { return values_.contains(name); }
    std::string text(const std::string& name, const char* fallback = nullptr);
    double number(const std::string& name, Range range, const char* fallback = nullptr);
    std::vector<double> numbers(const std::string& name, Range range, const char* fallback = nullptr);
    Contour contour(const std::string& name, Range range, const char* fallback = nullptr);
    void finish() const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace bake::sound
