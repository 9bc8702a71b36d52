// replay: plays the game without a window, by a script on standard input, and prints what happens.
#include <iostream>
#include <limits>
#include <span>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "replay/Numbers.h"
#include "replay/Script.h"

namespace {

// The exit statuses. A std::invalid_argument, from the options or the script, ends in kBadInput;
// other standard exceptions end in kCannotRun.
constexpr int kCannotRun = 1;
constexpr int kBadInput = 2;

constexpr const char* kHelp = R"(Usage: replay [--data DIR] [--seed N] [--size WxH] [--verbose] < SCRIPT

Launches the game without a window, on a clock of 60 frames a second, and prints one line
per event. The same seed and script give the same output.

  --data DIR   the writable folder (default: a fresh temporary one)
  --seed N     the seed of all chance (default: 1)
  --size WxH   the window in pixels (default: 1024x768)
  --verbose    also write the debug log to standard error

The script has one command a line. Points are in design units, from the bottom left.

  open CLASS N             show that scene as the choosers would for animal N
  wait SECONDS             run that many seconds of frames
  down F X Y, move F X Y   finger F, 0 to 9; each takes one frame
  up F X Y, cancel F
  tap X Y                  down 0, then up 0
  back                     the back key
  background, foreground   as the host would
  shot FILE                save the present frame as PNG
)";

struct Arguments {
    support::HostOptions host{.assets = ASSET_FOLDER, .printsLog = true};
    bool verbose = false;
    bool help = false;
};

// Splits at the first x, so "800x600" gives 800 and 600. A side that fails to parse becomes 0,
// which is below the smallest allowed side and so marks the failure. On false, host may be half
// changed: "800x" leaves a width of 800 and a height of 0.
bool parseSize(std::string_view text, support::HostOptions& host) {
    const auto side = [](std::string_view word) { return replay::parseNumber(word, 1, engine::Bitmap::kLargestSide); };
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return false;
    host.width = side(text.substr(0, cross)).value_or(0);
    host.height = side(text.substr(cross + 1)).value_or(0);
    return host.width > 0 && host.height > 0;
}

bool parseValue(std::string_view option, std::string_view value, support::HostOptions& host) {
    if (option == "--size") return parseSize(value, host);
    if (option == "--data") {
        host.data = value;
        return !value.empty();
    }
    // An unknown option gets this far too, and the name check in the return refuses it. 0 is a
    // valid seed, so success is judged by the optional and not by the number.
    const auto seed = replay::parseNumber<std::uint32_t>(value, 0, std::numeric_limits<std::uint32_t>::max());
    host.seed = seed.value_or(0);
    return option == "--seed" && seed;
}

// A later option overrides an earlier one of the same name. --help doesn't end the loop, so a bad
// option after it still throws.
Arguments parseArguments(std::span<char*> words) {
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Kept apart from the iterator, which moves on to the value before the error message needs
        // the option's name. That move must also be checked against the end before the value is
        // read, as when --seed is the last word.
        const std::string option = *word;
        if (option == "--verbose") {
            arguments.verbose = true;
        } else if (option == "--help") {
            arguments.help = true;
        } else if (++word == words.end() || !parseValue(option, *word, arguments.host)) {
            throw std::invalid_argument("bad option " + engine::quoted(option) + "; see --help");
        }
    }
    return arguments;
}

void play(const Arguments& arguments) {
    // Set before the game is built, so that the choice already holds during its construction.
    engine::log::setVerbose(arguments.verbose);
    support::HeadlessGame game(arguments.host);
    replay::run(std::cin, game, std::cout);
}

// Errors go to standard error, which keeps them out of the events on standard output.
int fail(const std::exception& error, int status) {
    std::cerr << "replay: " << error.what() << '\n';
    return status;
}

}  // namespace

// The handlers cover the whole body, option parsing included. std::invalid_argument derives from
// std::exception, so its handler must come first or kBadInput would never be returned.
int main(int count, char** words) try {
    const Arguments arguments = parseArguments({words + 1, words + count});
    if (arguments.help) {
        std::cout << kHelp;
    } else {
        play(arguments);
    }
    return 0;
} catch (const std::invalid_argument& error) {
    return fail(error, kBadInput);
} catch (const std::exception& error) {
    return fail(error, kCannotRun);
}
