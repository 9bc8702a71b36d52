/*
 * Reads tables of spoken lines and books of recipes into sounds, and renders a sound when asked.
 * Reading checks the settings and stores each layer as a function that makes samples from a random
 * source; no audio is made until `render` calls them. Both readers go from top to bottom: a
 * speaker must be cast before the line that names it, and a recipe's lines belong to the latest
 * heading. Alongside the layers, each sound gathers the source text that shaped it.
 */
#include "bake/sound/Sound.h"

#include <map>

#include "bake/sound/Layer.h"
#include "bake/sound/Score.h"
#include "bake/sound/Speech.h"

namespace bake::sound {
namespace {

constexpr Range kLength{0.15, 300};  // seconds
constexpr Range kUnderTheVoices{-40, -1};
constexpr Range kDip{-20, 0};  // decibels

using Words = std::vector<std::string>;

// The count is checked first, as the iterator below must not pass the end of the words.
Settings settingsAfter(const Words& words, size_t count) {
    if (words.size() < count) throw std::runtime_error("the line is incomplete");
    return Settings({words.begin() + static_cast<ptrdiff_t>(count), words.end()});
}

Sound beginSound(const std::string& file, const SourceLine& line) {
    if (!file.ends_with(".mp3") || file.find('/') != std::string::npos) {
        throw std::runtime_error("\"" + file + "\" is not the name of an MP3 file");
    }
    return {.file = file, .place = line.place, .text = line.text, .layers = {}, .finish = {}};
}

struct CastMember {
    Speaker speaker;
    std::string text;
};
using Cast = std::map<std::string, CastMember>;

void addSpeaker(Cast& cast, const Words& words, const SourceLine& line) {
    Settings settings = settingsAfter(words, 2);
    CastMember member{Speaker(settings), line.text};
    // Refuses the settings that the speaker did not take.
    settings.finish();
    if (!cast.emplace(words[1], member).second) throw std::runtime_error("\"" + words[1] + "\" is cast twice");
}

Sound readSpokenLine(const Cast& cast, const Words& words, const SourceLine& line) {
    // `split` keeps a quoted text together, so a whole sentence counts as one word here.
    if (words.size() != 4) throw std::runtime_error("a line is: file, speaker, seconds or \"-\", and a quoted text");
    const auto member = cast.find(words[1]);
    if (member == cast.end()) throw std::runtime_error("unknown speaker \"" + words[1] + "\"");

    Sound sound = beginSound(words[0], line);
    // The speaker's own line is part of the text, so a change to a speaker changes the text of
    // every sound that uses it.
    sound.text += "\n" + member->second.text;
    if (words[2] != "-") sound.finish.seconds = toNumber(words[2], kLength);
    // Text, speaker and length are copied into the layer, because the cast is gone once the table
    // has been read. With "-" no length is set, and the speech is not hurried.
    sound.layers.emplace_back([text = words[3], speaker = member->second.speaker, seconds = sound.finish.seconds](
                                  Random& random) { return speak(text, speaker, seconds, random); });
    return sound;
}

Sound readHeading(const Words& words, const SourceLine& line) {
    Settings settings = settingsAfter(words, 2);
    Sound sound = beginSound(words[1], line);
    sound.finish.level = settings.number("level", kUnderTheVoices, "-5");
    sound.finish.room = settings.number("room", kFraction, "0");
    sound.finish.body = settings.number("body", kDip, "0");
    sound.finish.presence = settings.number("presence", kDip, "0");
    // These two have no fallback: left out, they stay unset in the finish instead of taking some
    // default length.
    if (settings.has("seconds")) sound.finish.seconds = settings.number("seconds", kLength);
    if (settings.has("loop")) sound.finish.loop = settings.number("loop", kLength);
    settings.finish();
    return sound;
}

void addLayer(Sound& sound, const Words& words) {
    Settings settings = settingsAfter(words, 1);
    if (words[0] == "play") {
        sound.layers.emplace_back(Score(settings));
    } else {
        // The layer is given the loop from the heading, which has been read by now.
        sound.layers.emplace_back(Layer(words[0], settings, sound.finish.loop));
    }
    settings.finish();
}

void addBars(Sound& sound, const std::string& bars) {
    // `target` points at the Score inside the stored function, or is null if the last layer is of
    // another kind. The bars therefore go into the very score that will be played.
    Score* score = sound.layers.empty() ? nullptr : sound.layers.back().target<Score>();
    if (!score) throw std::runtime_error("bars must follow a \"play\" line");
    score->addBars(bars);
}

// A line that begins with "+" goes on with the settings of the line above.
std::vector<SourceLine> joinContinuations(const std::vector<SourceLine>& lines) {
    std::vector<SourceLine> joined;
    for (const SourceLine& line : lines) {
        if (line.text.starts_with('+') && !joined.empty()) {
            // The joined line keeps the place of its first line, so a fault in a continuation is
            // reported there. A "+" with nothing above it stays a line of its own.
            joined.back().text += " " + line.text.substr(1);
        } else {
            joined.push_back(line);
        }
    }
    return joined;
}

}  // namespace

std::vector<Sound> readSpokenLines(const std::filesystem::path& source) {
    std::vector<Sound> sounds;
    Cast cast;
    for (const SourceLine& line : readLines(source)) {
        blaming(line.place, [&] {
            const Words words = split(line.text);
            if (line.text.starts_with("speaker ")) return addSpeaker(cast, words, line);
            sounds.push_back(readSpokenLine(cast, words, line));
        });
    }
    return sounds;
}

std::vector<Sound> readRecipes(const std::filesystem::path& source) {
    std::vector<Sound> sounds;
    for (const SourceLine& line : joinContinuations(readLines(source))) {
        blaming(line.place, [&] {
            const Words words = split(line.text);
            if (line.text.starts_with("sound ")) return sounds.push_back(readHeading(words, line));
            if (sounds.empty()) throw std::runtime_error("a recipe must begin with a \"sound\" line");
            // Added before the line is read as a layer or bars, so the text holds every line of
            // the recipe.
            sounds.back().text += "\n" + line.text;
            if (line.text.starts_with('|')) return addBars(sounds.back(), line.text);
            addLayer(sounds.back(), words);
        });
    }
    return sounds;
}

Samples render(const Sound& sound) {
    return blaming(sound.place + ": " + sound.file, [&] {
        // Seeded by the file's name, and shared by the layers in their order: a layer that draws
        // more or fewer numbers changes what the later ones get.
        Random random(sound.file);
        Samples mix;
        // All layers start at sample 0, and the mix grows to the longest; a score's own "at" puts
        // silence before its notes.
        for (const auto& layer : sound.layers) mixInto(mix, layer(random), 0);
        return master(std::move(mix), sound.finish);
    });
}

}  // namespace bake::sound
