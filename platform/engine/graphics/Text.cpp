/*
 * Sets text in two steps: openFont finds or opens the face of a file, then renderText draws the
 * glyphs once, or twice when there is an outline. Faces are shared between calls, and size, style
 * and outline width are settings of the face, so each call sets them anew before it draws.
 */
#include "engine/graphics/Text.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>

#include "engine/base/Events.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

struct Font {
    // Members are destroyed in reverse order, so the face closes before its bytes go.
    std::string bytes;  // the face reads them for as long as it is open
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> face{nullptr, TTF_CloseFont};
};

std::map<std::string, Font> fonts;

TTF_Font* openFont(const std::string& file) {
    const auto [entry, isNew] = fonts.try_emplace(file);
    Font& font = entry->second;
    // A font that failed keeps its entry with a null face, so it is not read again until
    // closeFonts.
    if (!isNew) return font.face.get();

    std::optional<std::string> bytes = files::read(file);
    if (!bytes) return nullptr;
    font.bytes = std::move(*bytes);
    if (TTF_WasInit() || TTF_Init() == 0) {
        font.face.reset(
            TTF_OpenFontRW(SDL_RWFromConstMem(font.bytes.data(), static_cast<int>(font.bytes.size())), 1, 12));
    }
    if (!font.face) reportMissing(file, TTF_GetError());
    return font.face.get();
}

Bitmap renderGlyphs(TTF_Font* face, const std::string& text, Color color, int outline) {
    TTF_SetFontOutline(face, outline);
    return Bitmap::fromSurface(TTF_RenderUTF8_Blended(face, text.c_str(), {color.r, color.g, color.b, color.a}));
}

void layOver(Bitmap& under, const Bitmap& over, int inset) {
    for (int y = 0; y < std::min(over.height, under.height - inset); ++y) {
        for (int x = 0; x < std::min(over.width, under.width - inset); ++x) {
            const Color top = over.at(x, y);
            Color& pixel = under.at(x + inset, y + inset);
            for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
                // Where a letter's alpha is 255 nothing of the outline is left, and where it is 0
                // the outline stays.
                pixel.*channel = top.*channel + multiplyBytes(pixel.*channel, 255 - top.a);
            }
        }
    }
}

}  // namespace

Bitmap renderText(const std::string& text, const TextStyle& style) {
    TTF_Font* face = openFont(style.font);
    if (!face || text.empty() || TTF_SetFontSize(face, style.size) != 0) return {};
    TTF_SetFontStyle(face, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);

    Bitmap letters = renderGlyphs(face, text, style.color, 0);
    if (style.outline == 0) return letters;
    Bitmap outlined = renderGlyphs(face, text, style.outlineColor, style.outline);
    // The outlined bitmap has a rim of the outline's width, so the letters begin that far in from
    // its left and top.
    layOver(outlined, letters, style.outline);
    return outlined;
}

void closeFonts() {
    fonts.clear();
}

}  // namespace engine
