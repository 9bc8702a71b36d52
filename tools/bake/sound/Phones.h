// The phones that the voice knows, each with the class of sound it is: how and where the mouth makes it, and whether
// the folds beat. Every rule of the voice that speaks of vowels, stops or hisses asks this one table.
#pragma once

#include <string_view>

namespace bake::sound {

// How the mouth makes a sound.
enum class Manner { kVowel, kStop, kAffricate, kFricative, kBreath, kNasal, kLiquid, kGlide };

// Where the mouth closes for a stop or an affricate.
enum class Place { kNone, kLips, kTongueTip, kTongueBlade, kTongueBack };

struct PhoneClass {
    std::string_view name;
    Manner manner;
    bool voiced;
    bool close = false;    // a vowel said with the tongue high: ee, i, oo, u
    bool gliding = false;  // a vowel that moves from one shape to another: ay, ey, oy, aw, ow
    Place place = Place::kNone;
};

// A phone by its name, with or without its stress digit ("iy1"); null for a pause or a name that is not a phone.
const PhoneClass* phoneClass(std::string_view name);

bool isVowel(std::string_view name);
// The close vowels: approached from the open, middle mouth, each is heard as beginning with a glide, y or w.
bool isClose(std::string_view name);
// The vowels that glide from one shape of the mouth to another, as in "eye", "day", "boy", "cow" and "go".
bool isGliding(std::string_view name);
// The folds are apart for these, and the voice stops.
bool isVoiceless(std::string_view name);
bool isVoicedFricative(std::string_view name);
// The voiceless fricatives: f, th, s and sh.
bool isHiss(std::string_view name);
// A voiced sound that a vowel runs into without a break: m, n, ng, l, r.
bool isNasalOrLiquid(std::string_view name);
// A sound that the breath passes through shaped as the voice would: a vowel, or a liquid or glide, as in "clean".
bool isOpen(std::string_view name);
// p, b, t, d, k, g, ch and jh: the mouth closes, then opens.
bool isStopOrAffricate(std::string_view name);
// b, d and g, without the affricate jh.
bool isVoicedStop(std::string_view name);

}  // namespace bake::sound
