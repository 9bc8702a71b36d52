/*
 * Answers questions about a phone from one constant table. phoneClass() drops a stress digit and
 * searches by name; the yes-or-no questions go through is(), which applies a test to the row
 * found. A name without a row, such as the pause "pau", gets false from every question, so a false
 * answer does not prove the opposite class.
 */
#include "bake/sound/Phones.h"

#include <algorithm>
#include <array>

namespace bake::sound {
namespace {

using enum Manner;
using enum Place;

// The pronouncer refuses a phone that has no row here, and flite ends the process on one that it
// does not know, so a new row must be a phone that flite has. Set a place on stops and affricates
// alone, because isStopOrAffricate() tests nothing else.
constexpr std::array kPhones{
    PhoneClass{.name = "aa", .manner = kVowel, .voiced = true},
    PhoneClass{.name = "ae", .manner = kVowel, .voiced = true},
    PhoneClass{.name = "ah", .manner = kVowel, .voiced = true},
    PhoneClass{.name = "ao", .manner = kVowel, .voiced = true},
    PhoneClass{.name = "aw", .manner = kVowel, .voiced = true, .gliding = true},
    PhoneClass{.name = "ax", .manner = kVowel, .voiced = true},
    PhoneClass{.name = "ay", .manner = kVowel, .voiced = true, .gliding = true},
    PhoneClass{.name = "eh", .manner = kVowel, .voiced = true},
    PhoneClass{.name = "er", .manner = kVowel, .voiced = true},
    PhoneClass{.name = "ey", .manner = kVowel, .voiced = true, .gliding = true},
    PhoneClass{.name = "ih", .manner = kVowel, .voiced = true, .close = true},
    PhoneClass{.name = "iy", .manner = kVowel, .voiced = true, .close = true},
    PhoneClass{.name = "ow", .manner = kVowel, .voiced = true, .gliding = true},
    PhoneClass{.name = "oy", .manner = kVowel, .voiced = true, .gliding = true},
    PhoneClass{.name = "uh", .manner = kVowel, .voiced = true, .close = true},
    PhoneClass{.name = "uw", .manner = kVowel, .voiced = true, .close = true},
    PhoneClass{.name = "p", .manner = kStop, .voiced = false, .place = kLips},
    PhoneClass{.name = "b", .manner = kStop, .voiced = true, .place = kLips},
    PhoneClass{.name = "t", .manner = kStop, .voiced = false, .place = kTongueTip},
    PhoneClass{.name = "d", .manner = kStop, .voiced = true, .place = kTongueTip},
    PhoneClass{.name = "k", .manner = kStop, .voiced = false, .place = kTongueBack},
    PhoneClass{.name = "g", .manner = kStop, .voiced = true, .place = kTongueBack},
    PhoneClass{.name = "ch", .manner = kAffricate, .voiced = false, .place = kTongueBlade},
    PhoneClass{.name = "jh", .manner = kAffricate, .voiced = true, .place = kTongueBlade},
    PhoneClass{.name = "f", .manner = kFricative, .voiced = false},
    PhoneClass{.name = "v", .manner = kFricative, .voiced = true},
    PhoneClass{.name = "th", .manner = kFricative, .voiced = false},
    PhoneClass{.name = "dh", .manner = kFricative, .voiced = true},
    PhoneClass{.name = "s", .manner = kFricative, .voiced = false},
    PhoneClass{.name = "z", .manner = kFricative, .voiced = true},
    PhoneClass{.name = "sh", .manner = kFricative, .voiced = false},
    PhoneClass{.name = "zh", .manner = kFricative, .voiced = true},
    PhoneClass{.name = "hh", .manner = kBreath, .voiced = false},
    PhoneClass{.name = "m", .manner = kNasal, .voiced = true},
    PhoneClass{.name = "n", .manner = kNasal, .voiced = true},
    PhoneClass{.name = "ng", .manner = kNasal, .voiced = true},
    PhoneClass{.name = "l", .manner = kLiquid, .voiced = true},
    PhoneClass{.name = "r", .manner = kLiquid, .voiced = true},
    PhoneClass{.name = "w", .manner = kGlide, .voiced = true},
    PhoneClass{.name = "y", .manner = kGlide, .voiced = true},
};

// The null check here lets each test take a row for granted.
template <typename Test>
bool is(std::string_view name, Test test) {
    const PhoneClass* phone = phoneClass(name);
    return phone != nullptr && test(*phone);
}

}  // namespace

// The result points into the constant table: it stays valid for the whole run, and the caller does
// not own it.
const PhoneClass* phoneClass(std::string_view name) {
    // At most one digit comes off, and only 0 or 1: "iy1" finds "iy", but "iy2" finds nothing.
    if (name.ends_with('0') || name.ends_with('1')) name.remove_suffix(1);
    const auto* found = std::ranges::find(kPhones, name, &PhoneClass::name);
    return found == kPhones.end() ? nullptr : found;
}

bool isVowel(std::string_view name) {
    return is(name, [](const PhoneClass& phone) { return phone.manner == kVowel; });
}

// The manner is tested along with the flag, so close has no effect on a row that is not a vowel;
// gliding works the same way below.
bool isClose(std::string_view name) {
    return is(name, [](const PhoneClass& phone) { return phone.manner == kVowel && phone.close; });
}

bool isGliding(std::string_view name) {
    return is(name, [](const PhoneClass& phone) { return phone.manner == kVowel && phone.gliding; });
}

// Wider than isHiss(): p, t, k, ch and hh count here too. A pause does not, so code that cares
// about silence has to ask for it separately.
bool isVoiceless(std::string_view name) {
    return is(name, [](const PhoneClass& phone) { return !phone.voiced; });
}

bool isVoicedFricative(std::string_view name) {
    return is(name, [](const PhoneClass& phone) { return phone.manner == kFricative && phone.voiced; });
}

bool isHiss(std::string_view name) {
    return is(name, [](const PhoneClass& phone) { return phone.manner == kFricative && !phone.voiced; });
}

bool isNasalOrLiquid(std::string_view name) {
    return is(name, [](const PhoneClass& phone) { return phone.manner == kNasal || phone.manner == kLiquid; });
}

// Manner decides here, not the folds: m, n and ng are voiced and still fail.
bool isOpen(std::string_view name) {
    return is(name, [](const PhoneClass& phone) {
        return phone.manner == kVowel || phone.manner == kLiquid || phone.manner == kGlide;
    });
}

bool isStopOrAffricate(std::string_view name) {
    return is(name, [](const PhoneClass& phone) { return phone.place != kNone; });
}

// The pronouncer gives these a short closure after an unheard vowel when they begin a phrase, so
// widening the test changes how such words are said.
bool isVoicedStop(std::string_view name) {
    return is(name, [](const PhoneClass& phone) { return phone.manner == kStop && phone.voiced; });
}

}  // namespace bake::sound
