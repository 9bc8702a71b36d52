// A text atlas: the name of one page picture and the named rectangles on it.
// Several pages, rotated or trimmed regions and premultiplied pages are refused.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace skeleton {

// In pixels, from the page's top left corner.
struct Region {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Atlas {
    std::string page;
    int width = 0;
    int height = 0;
    std::map<std::string, Region> regions;
};

// Throws FormatError.
Atlas readAtlas(std::string_view text);

}  // namespace skeleton
