#include "bake/sound/Pronouncer.h"

#include <flite/flite.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <utility>

#include "bake/sound/Phones.h"
#include "bake/sound/Source.h"

extern "C" {
#include <flite/cst_cg.h>
cst_voice* register_cmu_us_slt(const char* folder);
}

namespace bake::sound {
namespace {

using Utterance = std::unique_ptr<cst_utterance, decltype(&delete_utterance)>;
using Track = std::unique_ptr<cst_track, decltype(&delete_track)>;

struct Word {
    std::string spelling;
    bool accented = false;
    std::vector<Phone> phones;  // empty for plain English; names still carry their stress digit
};

cst_voice* voice() {
    static cst_voice* const slt = [] {
        flite_init();
        cst_voice* loaded = register_cmu_us_slt(nullptr);
        // Only the frames are wanted, so flite's own waveform is stopped at its first samples.
        cst_audio_streaming_info* stream = new_audio_streaming_info();
        stream->asc = [](const cst_wave*, int, int, int, cst_audio_streaming_info*) { return CST_AUDIO_STREAM_STOP; };
        feat_set(loaded->features, "streaming_info", audio_streaming_info_val(stream));
        return loaded;
    }();
    return slt;
}

// flite ends the process on a phone that it does not know.
void requireKnownPhone(std::string name) {
    if (name.ends_with('0') || name.ends_with('1')) name.pop_back();
    if (!phoneClass(name)) throw std::runtime_error("unknown phone \"" + name + "\"");
}

Phone readPhone(const std::string& text) {
    const std::vector<std::string> fields = split(text, ':');
    Phone phone;
    phone.name = fields.empty() ? text : fields[0];
    requireKnownPhone(phone.name);
    if (fields.size() > 1) phone.seconds = toNumber(fields[1], {0, 2000}) / 1000;
    if (fields.size() > 2) phone.decibels = toNumber(fields[2], kDecibels);
    return phone;
}

// Words that flite's lexicon says otherwise than they are meant. "Ow", the cry of pain, is the vowel of "ouch" and not
// the "oh" of "own".
const std::vector<Phone>* correctedPhones(const std::string& spelling) {
    static const std::vector<std::pair<std::string, std::vector<Phone>>> kCorrections{{"ow", {{.name = "aw1"}}}};
    std::string bare;
    for (const unsigned char letter : spelling) {
        if (std::isalpha(letter)) bare += static_cast<char>(std::tolower(letter));
    }
    const auto found = std::ranges::find(kCorrections, bare, &decltype(kCorrections)::value_type::first);
    return found == kCorrections.end() ? nullptr : &found->second;
}

// A word given as phones may be written before them, as in "xerus[z ih1 r ah s]", to name what they say. flite is
// given a stand-in for it, so that the name changes nothing of how the phones are said.
Word readWord(const std::string& text) {
    Word word;
    word.accented = text.starts_with('*');
    word.spelling = text.substr(word.accented ? 1 : 0);
    const size_t open = word.spelling.find('[');
    if (open == std::string::npos) {
        if (const std::vector<Phone>* phones = correctedPhones(word.spelling)) word.phones = *phones;
        return word;
    }
    const std::string written = word.spelling.substr(0, open);
    if (!std::ranges::all_of(
            written, [](unsigned char letter) { return std::isalpha(letter) || letter == '-' || letter == '\''; })) {
        throw std::runtime_error("\"" + written + "\" is not a word");
    }
    const size_t close = word.spelling.find(']', open);
    for (const std::string& phone : split(word.spelling.substr(open + 1, close - open - 1))) {
        word.phones.push_back(readPhone(phone));
    }
    word.spelling.replace(0, close + 1, "word");
    return word;
}

// Each token of the utterance remembers its word's number, and takes the word's phones if it has any.
Utterance synthesise(const std::vector<Word>& words) {
    std::string text;
    for (const Word& word : words) text += word.spelling + " ";
    Utterance utterance(new_utterance(), delete_utterance);
    utt_set_input_text(utterance.get(), text.c_str());
    utt_init(utterance.get(), voice());
    default_tokenization(utterance.get());

    cst_item* token = relation_head(utt_relation(utterance.get(), "Token"));
    for (size_t i = 0; i < words.size() && token; ++i, token = item_next(token)) {
        item_set_int(token, "word_number", static_cast<int>(i));
        std::string phones;
        for (const Phone& phone : words[i].phones) phones += (phones.empty() ? "" : " ") + phone.name;
        if (!phones.empty()) item_set_string(token, "phones", phones.c_str());
    }
    utt_synth_tokens(utterance.get());
    return utterance;
}

std::vector<Frame> readFrames(const cst_utterance* utterance) {
    const Track smooth(
        mlpg(val_track(utt_feat_val(utterance, "param_track")), val_cg_db(utt_feat_val(utterance, "cg_db"))),
        delete_track);
    const cst_track* voicing = val_track(utt_feat_val(utterance, "str_track"));
    std::vector<Frame> frames(static_cast<size_t>(smooth->num_frames));
    for (size_t i = 0; i < frames.size(); ++i) {
        Frame& frame = frames[i];
        frame.pitch = smooth->frames[i][0];
        std::copy_n(smooth->frames[i] + 1, frame.shape.size(), frame.shape.begin());
        if (frame.pitch > 0) std::copy_n(voicing->frames[i], frame.voicing.size(), frame.voicing.begin());
    }
    return frames;
}

constexpr const char* kWordNumber = "R:SylStructure.parent.parent.R:Token.parent.word_number";

bool isStressedVowel(const cst_item* segment) {
    return isVowel(item_feat_string(segment, "name")) && ffeature_int(segment, "R:SylStructure.parent.stress") == 1;
}

// A voiced stop that begins a phrase has no sound before it to close from, and the model then gives its closure a hum
// with nothing of the lips or the tongue in it: "bear" is heard as "there". After an unheard neutral vowel, the frames
// of the closure carry its place, as they do inside a word. The voiceless stops need none: their closure is silence,
// and their burst and breath are made again after. Out of silence, the folds hum only briefly before the burst, as
// a speaker's do: the model holds that hum for 50 ms or more, which is heard as a "the" before the word, "the air".
// A word given as phones is said as written.
//
// Writes out each word in plain English that begins a phrase with a voiced stop as the phones that the lexicon gave
// it, after an unheard vowel and with a short closure; returns whether there was one.
constexpr double kHumBeforePhrase = 0.02;  // seconds of a closure out of silence
bool closeIntoPhraseStarts(const cst_utterance* utterance, std::vector<Word>& words) {
    std::vector<std::vector<Phone>> said(words.size());
    std::vector<bool> closedInto(words.size());
    bool afterPause = true;
    for (const cst_item* item = relation_head(utt_relation(utterance, "Segment")); item; item = item_next(item)) {
        const std::string name = item_feat_string(item, "name");
        const bool startsPhrase = std::exchange(afterPause, name == "pau");
        if (afterPause) continue;
        const auto number = static_cast<size_t>(ffeature_int(item, kWordNumber));
        if (number >= words.size() || !words[number].phones.empty()) continue;
        const bool closes = startsPhrase && isVoicedStop(name);
        if (closes) closedInto[number] = true;
        said[number].push_back({.name = isVowel(name) ? name + (isStressedVowel(item) ? "1" : "0") : name,
                                .seconds = closes ? std::optional(kHumBeforePhrase) : std::nullopt});
    }
    bool any = false;
    for (size_t i = 0; i < words.size(); ++i) {
        if (!closedInto[i]) continue;
        words[i].phones = {{.name = "ax", .seconds = 0.0}};
        words[i].phones.insert(words[i].phones.end(), said[i].begin(), said[i].end());
        any = true;
    }
    return any;
}

Phone describe(const cst_item* segment, std::vector<Word>& words) {
    Phone phone;
    phone.name = item_feat_string(segment, "name");
    if (phone.isPause()) return phone;

    Word& word = words.at(ffeature_int(segment, kWordNumber));
    if (!word.phones.empty()) {
        phone = word.phones.front();
        word.phones.erase(word.phones.begin());
    }
    phone.stressed = isStressedVowel(segment);
    phone.accented = word.accented && phone.stressed;
    if (phone.accented) word.accented = false;
    return phone;
}

}  // namespace

std::vector<Phone> pronounce(const std::string& text) {
    if (std::ranges::none_of(text, [](unsigned char letter) { return std::isalpha(letter); })) {
        throw std::runtime_error("there is nothing to say");
    }
    std::vector<Word> words;
    for (const std::string& word : split(text)) words.push_back(readWord(word));

    // flite counts the references to its voice without a lock.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    Utterance utterance = synthesise(words);
    if (closeIntoPhraseStarts(utterance.get(), words)) utterance = synthesise(words);
    const std::vector<Frame> frames = readFrames(utterance.get());

    std::vector<Phone> phones;
    size_t next = 0;
    int word = -1;
    for (cst_item* item = relation_head(utt_relation(utterance.get(), "Segment")); item; item = item_next(item)) {
        phones.push_back(describe(item, words));
        if (!phones.back().isPause()) {
            const int number = ffeature_int(item, kWordNumber);
            phones.back().startsWord = number != std::exchange(word, number);
        }
        const double end = item_feat_float(item, "end") / Frame::kSeconds;
        while (next < frames.size() && static_cast<double>(next) <= end) phones.back().frames.push_back(frames[next++]);
    }
    std::erase_if(phones, [](const Phone& phone) { return phone.frames.empty(); });
    return phones;
}

}  // namespace bake::sound
