/*
 * Opens the library, finds its entry by name and runs it; the entry must leave a current
 * application, which is returned.
 */
#include "host/GameLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace host {

engine::Application& loadGame(const std::filesystem::path& library) {
    // RTLD_NOW makes an unresolved function fail here, not in mid-game.
    void* handle = dlopen(library.c_str(), RTLD_NOW);
    void* entry = handle ? dlsym(handle, "nativeAppInit") : nullptr;
    if (!entry) throw std::runtime_error(std::string("Cannot load the game: ") + dlerror());

    reinterpret_cast<void (*)()>(entry)();
    if (!engine::Application::current()) throw std::runtime_error(library.string() + " made no application");
    return *engine::Application::current();
}

}  // namespace host
