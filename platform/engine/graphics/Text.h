// Sets one line of text in a TrueType font.
#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"

namespace engine {

struct TextStyle {
    std::string font;
    int size = 0;
    Color color = kWhite;
    bool bold = false;
    int outline = 0;  // its width
    Color outlineColor = kWhite;
};

// One line high. A font that is missing or damaged is reported, and gives a bitmap of no size.
Bitmap renderText(const std::string& text, const TextStyle& style);

// Fonts stay open from one text to the next until this is called.
void closeFonts();

}  // namespace engine
