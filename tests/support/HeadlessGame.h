// The real game on the headless host: launched on construction, and standing on its title screen one frame later.
#pragma once

#include <string_view>

#include "frame/SceneCatalog.h"
#include "support/HeadlessHost.h"

namespace support {

int animalCountOf(const CatalogScene& scene);

class HeadlessGame : public HeadlessHost {
public:
    explicit HeadlessGame(HostOptions options);

    // Shows the scene as the choosers would for that animal; then one frame.
    // Throws std::invalid_argument for a class that is no scene, or an animal that the scene does not have.
    void open(std::string_view className, int animal = 1);
    void open(const CatalogScene& scene, int animal);

    // Ends the run and starts another with the same data folder. `options()` may be changed first.
    void relaunch();

private:
    void launch();
};

}  // namespace support
