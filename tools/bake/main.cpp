// Turns the sources in assets/ into the flat folder of files that the game loads.

#include <iostream>
#include <string>
#include <vector>

#include "bake/bath/BodyMasks.h"
#include "bake/core/Oven.h"
#include "bake/differences/Differences.h"
#include "bake/pictures/Copies.h"
#include "bake/pictures/Pictures.h"
#include "bake/puzzle/Puzzles.h"
#include "bake/rig/Rigs.h"
#include "bake/salon/SalonCards.h"
#include "bake/sheets/ContactSheets.h"
#include "bake/sound/SoundJobs.h"

namespace {

constexpr const char* kUsage =
    "usage: bake [--only REGEX]      bake what has changed, or only the sources whose path matches\n"
    "       bake --sheets            draw contact sheets of the baked animals and habitats\n"
    "       bake --look RIG [SLOTS]  bake one rig and draw its sheets, showing the accessories that match\n";

// The paths beside each function are what its results depend on besides the files that its jobs
// read. A path left out means that a change there does not redo those jobs; the sound and copy
// recipes, for instance, do not name tools/bake/core.
std::vector<bake::Oven::Recipe> recipes() {
    return {
        {bake::addSoundJobs, {"tools/bake/sound"}},

        {bake::addPictureJobs, {"tools/bake/core", "tools/bake/pictures"}},
        {bake::addRigJobs, {"tools/bake/core", "tools/bake/rig", "Classes/care/BathBubbles.h"}},
        {bake::addBodyMaskJobs,
         {"tools/bake/core", "tools/bake/rig", "tools/bake/bath", "Classes/care/BathAnimals.h",
          "Classes/care/BathBubbles.h"}},
        {bake::addPuzzleJobs,
         {"tools/bake/core", "tools/bake/rig", "tools/bake/puzzle", "Classes/cards/PuzzleArt.h",
          "Classes/cards/PuzzleBoards.h"}},
        {bake::addSalonCardJobs, {"tools/bake/core", "tools/bake/salon", "Classes/salon"}},

        {bake::addDifferenceJobs, {"tools/bake/core", "tools/bake/differences", "Classes/cards/SpotPictures.h"}},

        {bake::addCopyJobs, {"tools/bake/pictures"}},
    };
}

// Every recipe adds its jobs before the run, even when `only` will pick out a few. The result is
// the exit status: 1 if any job failed, though others may have been baked.
int bakeAssets(const std::string& only) {
    bake::Oven oven(PROJECT_FOLDER, ASSET_FOLDER);
    for (const bake::Oven::Recipe& recipe : recipes()) oven.follow(recipe);
    const bake::Oven::Outcome outcome = oven.run(only);
    for (const std::string& failure : outcome.failures) std::cerr << failure << '\n';
    if (outcome.baked > 0) std::cout << "Baked " << outcome.baked << " sources\n";
    return outcome.failures.empty() ? 0 : 1;
}

bake::ContactSheets contactSheets() {
    // The sheets go beside the baked files, not among them: an asset folder out/baked gives
    // out/sheets.
    return {ASSET_FOLDER, std::filesystem::path(ASSET_FOLDER).replace_filename("sheets")};
}

// Draws from what has been baked before; nothing is baked here.
int drawOverviews() {
    contactSheets().drawOverviews();
    return 0;
}

int lookAt(const std::string& rig, const std::string& accessories) {
    // The slash and the ending pin down the whole file name: "Cat" matches animals/Cat.svg but not
    // animals/BigCat.svg. If baking fails, its status is returned and no sheet is drawn.
    if (const int status = bakeAssets("/" + rig + "\\.svg$")) return status;
    contactSheets().drawRig(rig, accessories);
    return 0;
}

}  // namespace

// The try covers the whole body, so an exception from any command ends in status 1, while
// arguments that fit no command give 2.
int main(int count, char** values) try {
    const std::vector<std::string> arguments(values + 1, values + count);
    if (arguments.empty()) return bakeAssets("");
    if (arguments.size() == 2 && arguments[0] == "--only") return bakeAssets(arguments[1]);
    if (arguments.size() == 1 && arguments[0] == "--sheets") return drawOverviews();
    if (arguments.size() == 2 && arguments[0] == "--look") return lookAt(arguments[1], "");
    if (arguments.size() == 3 && arguments[0] == "--look") return lookAt(arguments[1], arguments[2]);
    std::cerr << kUsage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
