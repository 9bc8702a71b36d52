/*
 * Reads a script of one command a line and plays it on a headless game. run takes each line
 * through read, which splits it, finds its entry in kCommands and checks its arguments, then
 * through obey, which calls the entry's function. Because read has checked the count and form of
 * the words, those functions index them without looking. Events the game records are printed after
 * each line and then cleared.
 */
#include "replay/Script.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/base/Format.h"
#include "replay/Numbers.h"
#include "tracing/AnimalRoster.h"

namespace replay {
namespace {

using support::HeadlessGame;
using Words = std::span<const std::string>;

constexpr float kFarthest = 1e6f;          // design units
constexpr float kLongestWait = 24 * 3600;  // seconds

// The limits fix the type: 0.0f in seconds makes it read a float, 0 in finger an int.
template <typename Number>
Number number(const std::string& word, Number lowest, Number highest, const char* expected) {
    if (const auto parsed = parseNumber(word, lowest, highest)) return *parsed;
    throw std::invalid_argument(engine::quoted(word) + " is not " + expected);
}

int finger(const std::string& word) {
    return number(word, 0, support::kFingerCount - 1, "a finger from 0 to 9");
}

int animal(const std::string& word) {
    return number(word, 1, kAnimalCount, "an animal from 1 to 26");
}

float seconds(const std::string& word) {
    return number(word, 0.0f, kLongestWait, "a number of seconds, up to a day");
}

float coordinate(const std::string& word) {
    return number(word, -kFarthest, kFarthest, "a coordinate");
}

engine::Vec2 point(Words words) {
    return {coordinate(words[0]), coordinate(words[1])};
}

// Throws for a word that does not suit its place in a command's usage.
void check(std::string_view kind, const std::string& word) {
    // Kinds without a test here, CLASS and FILE, accept whatever word stands there. The parsed
    // value is dropped, and the command parses the word again when obeyed.
    if (kind == "F") finger(word);
    if (kind == "N") animal(word);
    if (kind == "SECONDS") seconds(word);
    if (kind == "X" || kind == "Y") coordinate(word);
}

}  // namespace

// usage is name, grammar and error text in one, so editing it changes what read accepts. A new
// kind of argument also needs its test in check.
struct Command {
    std::string_view usage;  // the name, then one word for each argument
    void (*obey)(HeadlessGame& game, Words arguments);

    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
    std::vector<std::string_view> argumentKinds() const {
        std::vector<std::string_view> kinds;
        // In "open CLASS N" the spaces at 4 and 10 enclose CLASS, five characters long. After the
        // last space find gives npos, the length becomes huge, and substr cuts it to what is left,
        // N.
        for (std::size_t space = usage.find(' '); space != usage.npos; space = usage.find(' ', space + 1)) {
            kinds.push_back(usage.substr(space + 1, usage.find(' ', space + 1) - space - 1));
        }
        return kinds;
    }
};

namespace {

constexpr std::array kCommands{
    Command{"open CLASS N", [](HeadlessGame& game, Words words) { game.open(words[0], animal(words[1])); }},
    Command{"wait SECONDS", [](HeadlessGame& game, Words words) { game.wait(seconds(words[0])); }},
    Command{"down F X Y", [](HeadlessGame& game, Words words) { game.down(finger(words[0]), point(words.last(2))); }},
    Command{"move F X Y", [](HeadlessGame& game, Words words) { game.move(finger(words[0]), point(words.last(2))); }},
    Command{"up F X Y", [](HeadlessGame& game, Words words) { game.up(finger(words[0]), point(words.last(2))); }},
    Command{"cancel F", [](HeadlessGame& game, Words words) { game.cancel(finger(words[0])); }},
    Command{"tap X Y", [](HeadlessGame& game, Words words) { game.tap(point(words)); }},
    Command{"back", [](HeadlessGame& game, Words) { game.back(); }},
    Command{"background", [](HeadlessGame& game, Words) { game.background(); }},
    Command{"foreground", [](HeadlessGame& game, Words) { game.foreground(); }},
    Command{"shot FILE", [](HeadlessGame& game, Words words) { game.saveShot(words[0]); }},
};

// Clearing after printing keeps an event from being written twice, and the flush passes it on
// before the next command runs.
void printNewEvents(support::Recorder& recorder, std::ostream& out) {
    for (const support::Event& event : recorder.events()) {
        out << engine::format("%.2f ", event.time) << event.text() << '\n';
    }
    out.flush();
    recorder.clear();
}

}  // namespace

std::string_view Line::name() const {
    return command->name();
}

// Gives nothing for a blank line or one whose first word starts with #; a # further on is an
// ordinary argument.
std::optional<Line> read(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    if (words.empty() || words[0].starts_with('#')) return std::nullopt;

    const auto command = std::ranges::find(kCommands, words[0], &Command::name);
    if (command == kCommands.end()) throw std::invalid_argument("unknown command " + engine::quoted(words[0]));
    words.erase(words.begin());
    const std::vector<std::string_view> kinds = command->argumentKinds();
    if (words.size() != kinds.size()) throw std::invalid_argument("expected \"" + std::string(command->usage) + "\"");
    for (std::size_t i = 0; i < kinds.size(); ++i) check(kinds[i], words[i]);
    // The pointer leads into kCommands, which lasts as long as the program, so a Line may be kept.
    return Line{&*command, std::move(words)};
}

void obey(const Line& line, HeadlessGame& game) {
    line.command->obey(game, line.arguments);
}

void run(std::istream& script, HeadlessGame& game, std::ostream& events) {
    printNewEvents(game.recorder(), events);
    std::string line;
    for (int lineNumber = 1; std::getline(script, line); ++lineNumber) {
        try {
            if (const std::optional<Line> read = replay::read(line)) obey(*read, game);
        } catch (const std::exception& error) {
            // Errors from reading and from the game alike gain the line's number, in which blank
            // lines and comments count too, and leave as invalid_argument.
            throw std::invalid_argument("line " + std::to_string(lineNumber) + ": " + error.what());
        }
        printNewEvents(game.recorder(), events);
    }
}

}  // namespace replay
