/*
 * Reads the text line by line, and what has come before decides what a line means. The first line
 * without a colon names the page, each later one begins a region, and a line with a colon sets a
 * field of whichever was begun last. A blank line after the page's name ends the page, and only
 * blank lines may follow. What needs the whole atlas, such as whether the regions lie on the page,
 * is checked in finish().
 */
#include "skeleton/Atlas.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

#include "skeleton/FormatError.h"

namespace skeleton {
namespace {

constexpr int kLargestPage = 16384;

// Dropping the \r lets a blank line with a Windows line ending count as empty.
std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Takes exactly Count numbers: for two, "640, 480" passes, while "640" and "640, 480, 1" throw.
// The upper limit also keeps the sums in finish() far from overflow.
template <size_t Count>
std::array<int, Count> pixels(std::string list) {
    std::ranges::replace(list, ',', ' ');
    std::istringstream stream(list);
    std::array<int, Count> values{};
    for (int& value : values) {
        if (!(stream >> value) || value < 0 || value > kLargestPage) throw FormatError("bad number of pixels");
    }
    if (std::string rest; stream >> rest) throw FormatError("too many numbers");
    return values;
}

class AtlasReader {
public:
    void readLine(const std::string& line) {
        const auto colon = line.find(':');
        if (line.empty()) {
            pageEnded_ = !atlas_.page.empty();
        } else if (pageEnded_) {
            throw FormatError("a second page is not supported");
        } else if (colon == std::string::npos) {
            begin(line);
        } else {
            set(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
        }
    }

    Atlas finish() {
        if (atlas_.page.empty() || atlas_.width == 0 || atlas_.height == 0) throw FormatError("no page with a size");
        for (const auto& [name, region] : atlas_.regions) {
            const bool fits = region.x + region.width <= atlas_.width && region.y + region.height <= atlas_.height;
            // A region that was never given bounds still has width 0 and is refused here.
            if (!fits || region.width == 0 || region.height == 0) {
                throw FormatError("the region \"" + name + "\" does not lie on the page");
            }
        }
        return std::move(atlas_);
    }

private:
    void begin(const std::string& name) {
        if (atlas_.page.empty()) {
            atlas_.page = name;
        } else {
            // Map entries stay where they are as others are added, so region_ remains valid while
            // the region is read.
            const auto [region, isNew] = atlas_.regions.try_emplace(name);
            if (!isNew) throw FormatError("the region \"" + name + "\" comes twice");
            region_ = &region->second;
            fields_.clear();
        }
    }

    void set(const std::string& key, const std::string& value) {
        if (!fields_.insert(key).second) throw FormatError("the field \"" + key + "\" comes twice");
        // These are accepted without effect: "rotate: false" passes, while "rotate: 90" throws
        // below.
        const bool changesNothing = key == "filter" || key == "format" || (key == "repeat" && value == "none") ||
                                    ((key == "rotate" || key == "pma") && value == "false") ||
                                    (key == "index" && value == "-1");
        if (key == "size" && !region_) {
            const auto [width, height] = pixels<2>(value);
            atlas_.width = width;
            atlas_.height = height;
        } else if (key == "bounds" && region_) {
            const auto [x, y, width, height] = pixels<4>(value);
            *region_ = {x, y, width, height};
        } else if (!changesNothing) {
            throw FormatError("\"" + key + "\" is not supported here");
        }
    }

    Atlas atlas_;
    Region* region_ = nullptr;
    std::set<std::string> fields_;  // of the page or of the region being read
    bool pageEnded_ = false;
};

}  // namespace

Atlas readAtlas(std::string_view text) {
    AtlasReader reader;
    std::istringstream lines{std::string(text)};
    int number = 1;
    try {
        // The count goes up only after a line has been taken in, so a throw leaves it at the line
        // that caused it.
        for (std::string line; std::getline(lines, line); ++number) reader.readLine(trimmed(line));
    } catch (const FormatError& error) {
        throw FormatError("line " + std::to_string(number) + ": " + error.what());
    }
    return reader.finish();
}

}  // namespace skeleton
