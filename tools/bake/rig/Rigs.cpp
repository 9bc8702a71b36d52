/*
 * Adds a job for each rig source, which loads and packs the rig once so that the three files it
 * writes agree, and which keeps its own copy of the path.
 */
#include "bake/rig/Rigs.h"

#include "bake/rig/Page.h"
#include "bake/rig/SkeletonWriter.h"

namespace bake {

void addRigJobs(Oven& oven) {
    for (const std::filesystem::path& source : oven.sources(".svg")) {
        if (!isRig(source)) continue;
        oven.add(source, [source](Tray& tray) {
            const Rig rig = Rig::load(tray, source);
            const Page page = packPage(rig);
            tray.write(rig.name + ".json", skeletonJson(rig));
            tray.write(rig.name + ".atlas", page.atlas);
            tray.write(rig.name + ".png", page.image);
        });
    }
}

}  // namespace bake
