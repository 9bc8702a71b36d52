/*
 * Gives the oven one job for each sound that the sources describe, passing on the sound's text
 * with it. The sources are read here at once, while rendering and encoding wait for the job to
 * run.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/sound/Mp3.h"
#include "bake/sound/Sound.h"

namespace bake {

void addSoundJobs(Oven& oven) {
    const auto addEach = [&](const std::filesystem::path& source, const std::vector<sound::Sound>& sounds) {
        for (const sound::Sound& each : sounds) {
            // The job holds its own copy of the sound, as the list it comes from lasts only for
            // the call to `addEach`.
            const auto work = [each](Tray& tray) { tray.write(each.file, sound::encodeMp3(sound::render(each))); };
            oven.add(source / each.file, work, each.text);
        }
    };
    for (const auto& source : oven.sources(".sounds")) addEach(source, sound::readRecipes(source));
    for (const auto& source : oven.sources(".lines")) addEach(source, sound::readSpokenLines(source));
}

}  // namespace bake
