// ant-to-zebra: the desktop host of the game.
#include <SDL.h>

#include <iostream>
#include <span>
#include <string_view>

#include "engine/base/Log.h"
#include "host/Desktop.h"
#include "host/Folders.h"
#include "host/GameLibrary.h"
#include "host/Limits.h"

namespace {

// Differs from EXIT_FAILURE, so that a script can tell a mistyped option from a game that failed
// to run.
constexpr int kBadOption = 2;

constexpr const char* kHelp = R"(Ant to Zebra: ten alphabet games for small children.

Usage: ant-to-zebra [--verbose] [--help]

Controls
  left mouse button   a finger: tap, drag and rub
  touch screen        up to ten fingers
  Escape              back; closes a dialog; on the title screen, asks whether to leave
  the gear            in a game: back, sound, music, and saving a picture
  minimising          pauses the game and its sound

Options
  --verbose           write the debug log to standard error
  --help              show this text

Progress and the saved picture are kept in )";

int play() {
    // Runs as the process exits. By then the Desktop made below, a temporary of its own statement,
    // is gone, whether run() returned or threw.
    std::atexit(SDL_Quit);
    // Each check writes its own message, so none is added here; when the first fails, the second
    // is not made.
    if (!host::allowEnoughOpenFiles() || !host::allowEnoughMemory()) return EXIT_FAILURE;
    try {
        host::Desktop(host::loadGame(host::gameLibrary())).run();
        return EXIT_SUCCESS;
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so its handler has to stand first to be reached.
        host::reportOutOfMemory();
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "ant-to-zebra: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int count, char** words) {
    // Words are handled in order and the first that ends the run wins: "--help --nonsense" prints
    // the help and succeeds, since the second word is never looked at.
    for (const std::string_view option : std::span(words + 1, words + count)) {
        if (option == "--help" || option == "-h") {
            const std::filesystem::path data = host::dataFolder();
            std::cout << kHelp << (data.empty() ? "no folder: this user has no home" : data.string()) << '\n';
            return EXIT_SUCCESS;
        }
        if (option != "--verbose") {
            std::cerr << "ant-to-zebra: unknown option " << option << "; see --help\n";
            return kBadOption;
        }
        engine::log::setVerbose(true);
    }
    return play();
}
