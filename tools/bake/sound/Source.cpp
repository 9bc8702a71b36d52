/*
 * Takes source text apart in steps: a file into numbered lines, a line into words, and words into
 * named settings that are checked as they are read. Settings are used up by reading, and what is
 * left at `finish` is an error. Faults are thrown as exceptions, with the setting's name in front
 * where a value is at fault.
 */
#include "bake/sound/Source.h"

#include <sstream>

#include "bake/core/Tray.h"
#include "bake/core/Words.h"

namespace bake::sound {
namespace {

void requireWithin(double value, Range range) {
    // Both ends are allowed. Put this way round, the test also refuses a NaN, for which every
    // comparison is false.
    if (value >= range.lowest && value <= range.highest) return;
    std::ostringstream reason;
    reason << value << " is not between " << range.lowest << " and " << range.highest;
    throw std::runtime_error(reason.str());
}

}  // namespace

std::vector<SourceLine> readLines(const std::filesystem::path& file) {
    std::istringstream input(readFile(file));
    std::vector<SourceLine> lines;
    std::string text;
    // Counts skipped lines too, so that a place matches the line in the file.
    for (int number = 1; std::getline(input, text); ++number) {
        const size_t first = text.find_first_not_of(" \t\r");
        // A "#" opens a comment only as the first character of a line that is not blank; further
        // on it is plain text.
        if (first == std::string::npos || text[first] == '#') continue;
        text.erase(text.find_last_not_of(" \t\r") + 1);
        lines.push_back({file.string() + ":" + std::to_string(number), text.substr(first)});
    }
    return lines;
}

// Brackets stay in the pieces while quotes are dropped: `a "b c" d[e f]` gives `a`, `b c` and `d[e
// f]`. Since empty pieces go, runs of spaces do no harm, but a quoted empty text vanishes too.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    bool quoted = false, bracketed = false;
    for (const char letter : text) {
        if (letter == '[' || letter == ']') bracketed = letter == '[';
        if (letter == '"') {
            quoted = !quoted;
        } else if (letter == separator && !quoted && !bracketed) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    if (quoted || bracketed) throw std::runtime_error("a quote or a bracket is left open");
    std::erase(pieces, "");
    return pieces;
}

double toNumber(std::string_view text, Range range) {
    const double value = numberOf(text);
    requireWithin(value, range);
    return value;
}

Settings::Settings(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        // Split at the first "=", so a value may hold others.
        const size_t mark = word.find('=');
        if (mark == std::string::npos) throw std::runtime_error("\"" + word + "\" is not a name=value setting");
        if (!values_.emplace(word.substr(0, mark), word.substr(mark + 1)).second) {
            throw std::runtime_error("\"" + word.substr(0, mark) + "\" is set twice");
        }
    }
}

std::string Settings::text(const std::string& name, const char* fallback) {
    // Taking a setting removes it: a second read of the same name would get the fallback or throw,
    // and `has` would then say no.
    if (auto given = values_.extract(name)) return given.mapped();
    if (!fallback) throw std::runtime_error("the setting \"" + name + "\" is missing");
    return fallback;
}

double Settings::number(const std::string& name, Range range, const char* fallback) {
    // Outside `blaming`, because the fault for a missing setting names it already.
    const std::string value = text(name, fallback);
    return blaming(name, [&] { return toNumber(value, range); });
}

std::vector<double> Settings::numbers(const std::string& name, Range range, const char* fallback) {
    std::vector<double> values;
    // "1,,2" gives two values, as empty pieces are dropped; a list with nothing in it is refused
    // below.
    for (const std::string& value : split(text(name, fallback), ',')) {
        values.push_back(blaming(name, [&] { return toNumber(value, range); }));
    }
    if (values.empty()) throw std::runtime_error(name + ": a value is missing");
    return values;
}

Contour Settings::contour(const std::string& name, Range range, const char* fallback) {
    const std::string value = text(name, fallback);
    return blaming(name, [&] {
        Contour read(value);
        // The lowest and highest values stand for the whole contour.
        requireWithin(read.lowest(), range);
        requireWithin(read.highest(), range);
        return read;
    });
}

void Settings::finish() const {
    // Names just one of the leftovers, the first in alphabetical order.
    if (!values_.empty()) throw std::runtime_error("unknown setting \"" + values_.begin()->first + "\"");
}

}  // namespace bake::sound
