/*
 * Starts the game on the headless host and jumps straight to a scene. A scene name is looked up in
 * the catalogue and passed to the overload that checks the animal, sets the game's globals and
 * swaps the scene. Construction and relaunch share launch, which must follow a host that is
 * already up.
 */
#include "support/HeadlessGame.h"

#include <stdexcept>

#include "engine/app/Director.h"
#include "engine/base/Format.h"
#include "engine/storage/Store.h"
#include "frame/GameApp.h"
#include "frame/GameState.h"
#include "tracing/AnimalRoster.h"

namespace support {

int animalCountOf(const CatalogScene& scene) {
    constexpr int kCareAnimalCount = 4;
    // Only these two categories have the smaller count, and Bath_LevelScreen is excepted although
    // its category may be kBath.
    const bool isCare = scene.category == kBath || scene.category == kHairSalon;
    return isCare && scene.className != "Bath_LevelScreen" ? kCareAnimalCount : kAnimalCount;
}

HeadlessGame::HeadlessGame(HostOptions options) : HeadlessHost(std::move(options)) {
    launch();
}

void HeadlessGame::launch() {
    nativeAppInit();
    if (!engine::Application::current()->launch()) throw std::runtime_error("The game did not launch");
    frame();
}

void HeadlessGame::relaunch() {
    // The data folder and the clock carry over; the engine does not.
    restart();
    launch();
}

void HeadlessGame::open(std::string_view className, int animal) {
    const auto scene = std::ranges::find(sceneCatalog(), className, &CatalogScene::className);
    if (scene == sceneCatalog().end()) throw std::invalid_argument("no scene is called " + engine::quoted(className));
    open(*scene, animal);
}

void HeadlessGame::open(const CatalogScene& scene, int animal) {
    if (animal < 1 || animal > animalCountOf(scene)) {
        throw std::invalid_argument(std::string(scene.className) + " has no animal " + std::to_string(animal));
    }

    // The globals and the stored number are set before createScene, so that the scene is built for
    // this animal. A category of 0 leaves Category as the last scene had it.
    if (scene.category != 0) Category = scene.category;
    AnimalNo = animal;
    if (scene.savedAnimal) engine::store::setInt(scene.savedAnimal->key, animal);
    engine::director().replaceScene(scene.createScene());
    frame();
}

}  // namespace support
