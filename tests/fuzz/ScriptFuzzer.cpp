// The script of replay. Every line is read; a short script, that saves no picture, is then played on the game.
#include <sstream>
#include <stdexcept>

#include "Fuzzing.h"
#include "replay/Script.h"

namespace {

constexpr float kLongestPlay = 1;  // seconds of waiting in one script
constexpr int kMostLines = 20;

support::HeadlessGame& game() {
    static support::HeadlessGame theOne({.assets = ASSET_FOLDER});
    return theOne;
}

// The lines up to the first bad one.
std::vector<replay::Line> read(std::string_view script) {
    std::istringstream lines{std::string(script)};
    std::vector<replay::Line> read;
    try {
        for (std::string text; std::getline(lines, text);) {
            if (auto line = replay::read(text)) read.push_back(std::move(*line));
        }
    } catch (const std::invalid_argument&) {
    }
    return read;
}

bool isShort(const std::vector<replay::Line>& script) {
    float waited = 0;
    for (const replay::Line& line : script) {
        if (line.name() == "shot") return false;
        if (line.name() == "wait") waited += std::stof(line.arguments[0]);
    }
    return waited <= kLongestPlay && script.size() <= kMostLines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::forgetTheLog();
    const std::vector<replay::Line> script = read(fuzzing::bytesOf(data, size));
    if (!isShort(script)) return 0;
    try {
        for (const replay::Line& line : script) replay::obey(line, game());
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
