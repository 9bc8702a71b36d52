// Turns the sources in assets/ into the flat folder of files that the game loads.

#include <iostream>
#include <string>
#include <vector>

#include "bake/core/Oven.h"
#include "bake/pictures/Copies.h"
#include "bake/pictures/Pictures.h"

namespace {

constexpr const char* kUsage = "usage: bake [--only REGEX]\n";

std::vector<bake::Oven::Recipe> recipes() {
    return {
        {bake::addPictureJobs, {"tools/bake/core", "tools/bake/pictures"}},

        {bake::addCopyJobs, {"tools/bake/pictures"}},
    };
}

int bakeAssets(const std::string& only) {
    bake::Oven oven(PROJECT_FOLDER, ASSET_FOLDER);
    for (const bake::Oven::Recipe& recipe : recipes()) oven.follow(recipe);
    const bake::Oven::Outcome outcome = oven.run(only);
    for (const std::string& failure : outcome.failures) std::cerr << failure << '\n';
    if (outcome.baked > 0) std::cout << "Baked " << outcome.baked << " sources\n";
    return outcome.failures.empty() ? 0 : 1;
}

}  // namespace

int main(int count, char** values) try {
    const std::vector<std::string> arguments(values + 1, values + count);
    if (arguments.empty()) return bakeAssets("");
    if (arguments.size() == 2 && arguments[0] == "--only") return bakeAssets(arguments[1]);
    std::cerr << kUsage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
