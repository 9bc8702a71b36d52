// What the fuzzers share: the input as bytes, and the game's folders, empty, so that any file that is found
// has come from somewhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "support/TemporaryFolder.h"

namespace fuzzing {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Logs nothing, and forgets the names that it was told were missing, which would otherwise pile up.
inline void forgetTheLog() {
    static const bool silenced = (engine::log::setSink([](std::string_view) {}), true);
    (void)silenced;
    engine::setEventObserver({});
}

inline const support::TemporaryFolder& emptyFolders() {
    static const support::TemporaryFolder assets, writable;
    static const bool set = [] {
        engine::files::setAssetFolder(assets.path());
        engine::files::setWritableFolder(writable.path());
        engine::files::setSearchPaths({writable.path()});
        return true;
    }();
    (void)set;
    return writable;
}

// A name found inside a file may only lead to the game's folders, in which there is nothing.
inline void expectNothingBehind(std::string_view name) {
    emptyFolders();
    if (engine::files::read(name)) __builtin_trap();
}

}  // namespace fuzzing
