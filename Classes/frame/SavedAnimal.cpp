/*
 * Keeps AnimalNo and its stored key in step, flushing each change at once.
 */
#include "frame/SavedAnimal.h"

#include "engine/storage/Store.h"
#include "frame/GameState.h"
#include "tracing/AnimalRoster.h"

using namespace engine;

namespace {

void save(const char* key, int animalNo) {
    AnimalNo = animalNo;
    store::setInt(key, animalNo);
    store::flush();
}

}  // namespace

void SavedAnimal::load() const {
    AnimalNo = store::has(key) ? store::getInt(key, 0) : 1;
    // A 27 left by advance is not in the roster, so it becomes 1.
    if (!AnimalRoster::holds(AnimalNo)) save(key, 1);
}

void SavedAnimal::advance() const {
    save(key, AnimalNo + 1);
}
