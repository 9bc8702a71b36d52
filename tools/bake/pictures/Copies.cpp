/*
 * Adds jobs that write their input out unchanged, one for each .plist and one for the font.
 */
#include "bake/pictures/Copies.h"

#include <pugixml.hpp>

#include "bake/core/Error.h"

namespace bake {

void addCopyJobs(Oven& oven) {
    for (const std::filesystem::path& source : oven.sources(".plist")) {
        oven.add(source, [source](Tray& tray) {
            const std::string text = tray.read(source);
            // Parsed only to reject broken XML; what is written is the text as read.
            if (const auto parsed = pugi::xml_document().load_string(text.c_str()); !parsed) {
                throw Error(source, parsed.description());
            }
            tray.write(source.filename(), text);
        });
    }
    // Named by hand, since the font comes from GAME_FONT; reading it through the tray still makes
    // it an input.
    oven.add("fonts", [](Tray& tray) {
        const std::string font = tray.read(GAME_FONT);
        for (const char* name : {"Chalkboard.ttf", "Thonburi.ttf", "VOGUEBOLD.TTF"}) tray.write(name, font);
    });
}

}  // namespace bake
