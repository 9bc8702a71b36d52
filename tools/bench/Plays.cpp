/*
 * Turns a scene's name into a scripted run of touches. playOf looks the name up in kPlays, and the
 * function found there drives the Player with waits, taps, drags and rubs. Places come partly from
 * fixed coordinates and partly from the live scene's nodes, so a play must start in its own scene,
 * just opened. Plays for scenes with several animals read AnimalNo, which must already hold the
 * opened one.
 */
#include "bench/Plays.h"

#include <stdexcept>

#include "cards/PuzzleArt.h"
#include "cards/PuzzleBoards.h"
#include "cards/SpotPictures.h"
#include "care/BathAnimals.h"
#include "care/FeedingTable.h"
#include "engine/Engine.h"
#include "frame/GameState.h"
#include "salon/ToolRack.h"
#include "skeleton/SkeletonNode.h"
#include "support/Search.h"
#include "tracing/AnimalRoster.h"
#include "tracing/CapitalLetters.h"
#include "tracing/DotPictures.h"
#include "tracing/SmallLetters.h"
#include "tracing/StrokePath.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kCustomerCount = 4;
constexpr float kUntilCloseUp = 3;  // seconds

Vec2 placeOf(std::string_view picture) {
    return support::middleOf(support::sprite(picture));
}

Vec2 placeOfGerm(int number) {
    for (const auto* node : support::nodesOfType<skeleton::SkeletonNode>()) {
        if (node->file() == format("Germs_%d.json", number)) return node->position();
    }
    throw std::runtime_error(format("germ %d is missing", number));
}

void watch(Player& player) {
    player.wait(6);
}

void wobbleTitle(Player& player) {
    player.wait(2);
    player.tap(placeOf("Main_Tittle.png"));
    player.wait(3);
}

void swipe(Player& player) {
    player.wait(2.5f);
    for (int page = 0; page < 4; ++page) {
        player.drag({800, 380}, {300, 380});
        player.wait(0.5f);
    }
}

void feed(Player& player) {
    const auto& meal = feeding(AnimalNo);
    player.wait(3);
    player.drag(placeOf(format("Foodthumb_%d.png", static_cast<int>(meal.rightFood))), meal.mouth);
    player.wait(4);
}

void joinDots(Player& player) {
    std::vector<Vec2> outline(dotPicture(AnimalNo).dots().begin(), dotPicture(AnimalNo).dots().end());
    // The first dot is added again so that the stroke closes the outline; this needs a picture
    // with at least one dot.
    outline.push_back(outline.front());
    player.wait(1);
    player.stroke(outline);
    player.wait(5);
}

void trace(Player& player, const Letter& letter) {
    constexpr float kLeastMove = 10;
    player.wait(2.5f);
    for (const Stroke& stroke : letter.usedStrokes()) {
        StrokePath path;
        // Each separate point costs at least one frame however near it is, so a dense path would
        // slow the finger. Points under 10 units from the last one kept are dropped: 0, 4, 8 and
        // 12 along a line leave 0 and 12.
        for (const Vec2 point : pathOf(stroke)) {
            if (path.empty() || distance(path.back(), point) >= kLeastMove) path.push_back(point);
        }
        player.stroke(path);
        player.wait(0.8f);
    }
    player.wait(6);
}

void spell(Player& player) {
    player.wait(1);
    const std::string word = AnimalRoster::upperName(AnimalNo);
    for (size_t index = 0; index < word.size(); ++index) {
        // Looked up afresh for each letter, because the drag before may have changed the tiles.
        // The checks on the parent pass over labels that are elsewhere in the scene or on a hidden
        // tile.
        const std::vector<Label*> labels = support::nodesOfType<Label>();
        const auto tile = std::find_if(labels.rbegin(), labels.rend(), [&](const Label* label) {
            const auto* carrier = dynamic_cast<const Sprite*>(label->parent());
            return label->text()[0] == word[index] && carrier && carrier->isVisible() &&
                   carrier->picture().starts_with("Spelling_Plane");
        });
        if (tile == labels.rend()) throw std::runtime_error("a tile of " + word + " is missing");
        // The panel is taken by the letter's index, so the panels must be found in the word's
        // order; at() throws if there are too few.
        player.drag((*tile)->parent()->position(), support::sprites("Spelling_Panel.png").at(index)->position());
    }
    player.wait(8);
}

void bathe(Player& player) {
    constexpr Vec2 kSoap{80, 540}, kTowel{80, 410}, kDryer{80, 280}, kShower{512, 700}, kCaps{940, 513};
    constexpr Rect kBody{250, 180, 470, 400};
    // rub lays its rows 40 units apart, so the body's height of 400 gives 11 rows for each of
    // these tools, and the dryer's 200 gives 6.
    for (const Vec2 tool : {kSoap, kShower, kTowel}) player.rub(tool, kBody);
    player.rub(kDryer, {520, 300, 200, 200});
    player.tap(kCaps);
    player.wait(1);
    player.tap(placeOf("Dressup_Thumb_Cap_1.png"));
    player.wait(2);
}

// The hair is grown first, so that every other tool has the most to work on.
void styleHair(Player& player) {
    constexpr Rect kHair{330, 400, 360, 240};
    constexpr Vec2 kSwatch{745, 210};
    for (const SalonTool tool : {kHairOil, kHairOil, kCurler, kDryer, kComb, kColorSpray, kScissor}) {
        // Tools are numbered from 1 and stand in two columns, kTrimmer being the last on the left:
        // tool 1 is at (56, 585), tool kTrimmer + 1 at (975, 585), and each next one 100 lower.
        player.tap({tool <= kTrimmer ? 56.0f : 975.0f, 585.0f - 100 * ((tool - 1) % kTrimmer)});
        if (tool == kColorSpray) {
            player.wait(0.5f);
            player.tap(kSwatch);
            player.wait(0.7f);
        }
        player.rub(kHair.center(), kHair);
    }
}

void solvePuzzle(Player& player) {
    const PuzzleBoard& board = puzzleBoard(AnimalNo);
    // A turn places at most one piece, the first whose thumb is shown, and then looks again, as
    // the thumbs on show may have changed. A turn that finds none just waits.
    for (int turn = 0; turn < board.pieceCount; ++turn) {
        player.wait(0.3f);
        for (int piece = 1; piece <= board.pieceCount; ++piece) {
            const std::string thumb = PuzzleArt::thumb(AnimalNo, piece);
            if (!support::shows(thumb)) continue;
            player.drag(placeOf(thumb), board.target(piece));
            break;
        }
    }
    player.wait(4);
}

void spotDifferences(Player& player) {
    for (const auto& difference : spotPicture(AnimalNo)) {
        player.wait(0.7f);
        player.tap(difference.markA());
    }
    player.wait(3);
}

void treatBear(Player& player) {
    constexpr Vec2 kJar{160, 310}, kGrip{-20, 40};
    player.wait(kUntilCloseUp);
    // Germs 5 to 8 go first, with a longer wait before the other four. Each place is read just
    // before its drag, so a germ that has moved meanwhile is still hit.
    for (const int germ : {5, 6, 7, 8, 1, 2, 3, 4}) {
        if (germ == 1) player.wait(3.4f);
        player.drag(placeOfGerm(germ) + kGrip, kJar);
    }
    player.wait(4);
}

void treatLion(Player& player) {
    constexpr Vec2 kTool{950, 300}, kStickTip{-165, 155}, kBristles{-250, 0};
    player.wait(3.5f + kUntilCloseUp);
    std::vector<Vec2> flicks{kTool}, brushing{kTool};
    // The offset runs from the finger to the stick's tip, so it is subtracted to find where the
    // finger must go: a germ at (400, 300) needs the finger at (565, 145).
    for (int germ = 1; germ <= 8; ++germ) flicks.push_back(placeOfGerm(germ) - kStickTip);
    player.stroke(flicks);
    player.wait(1);
    // Read after the flicks and the wait, so that the list holds the bubbles present when brushing
    // begins.
    for (const Sprite* bubble : support::sprites("Doctor_Lion_Bubble.png")) {
        brushing.push_back(bubble->position() - kBristles);
    }
    player.stroke(brushing);
    player.wait(5);
}

void treatKangaroo(Player& player) {
    player.wait(1);
    player.stroke(std::array<Vec2, 4>{{{250, 700}, {800, 600}, {800, 200}, {500, 340}}});
    player.wait(kUntilCloseUp);
    for (int number = 1; number <= 4; ++number) {
        std::vector<Sprite*> pieceAndSlot = support::sprites(format("Kangaroo_Bone_%d.png", number));
        // Piece and slot share a picture, and the visible one is the piece. partition puts it
        // first, so the drag runs from piece to slot; at() throws if either is absent.
        std::partition(pieceAndSlot.begin(), pieceAndSlot.end(), std::mem_fn(&Node::isVisible));
        player.drag(pieceAndSlot.at(0)->position(), pieceAndSlot.at(1)->position());
    }
    player.wait(8);
}

void treatAnt(Player& player) {
    constexpr Vec2 kDropper{950, 450}, kRing{615, 660};
    player.wait(kUntilCloseUp);
    player.drag(kDropper, kRing);
    player.wait(2);
    player.tap(kRing);
    player.wait(5);
}

// Jiggles the tool on each spot for as long as a patch takes to wear off.
void wearOff(Player& player, Vec2 tool, std::initializer_list<Vec2> spots) {
    constexpr int kMoves = 110;
    player.press(tool);
    for (const Vec2 spot : spots) {
        // moveTo spends no frame on a finger already at its goal, so the goal swings between 0 and
        // 2 units beside the spot. Each move after the first is then exactly one frame, 109 of
        // them on a spot.
        for (int move = 0; move < kMoves; ++move) player.moveTo(spot + Vec2{move % 2 * 2.0f, 0});
    }
    player.lift();
    player.wait(4);
}

void treatElephant(Player& player) {
    constexpr Vec2 kDryer{512, 180}, kNozzle{-65, 60};
    player.wait(kUntilCloseUp);
    wearOff(player, kDryer,
            {placeOf("ELefent_Game_Dust_1.png") - kNozzle, placeOf("ELefent_Game_Dust_2.png") - kNozzle});
}

void treatDuck(Player& player) {
    constexpr Vec2 kTowel{870, 384};
    player.wait(1.5f);
    wearOff(player, kTowel, {{316, 244}, {512, 391}, {423, 523}, {557, 222}});
}

void treatJaguar(Player& player) {
    constexpr Vec2 kScissors{930, 320}, kBlades{-70, 15};
    player.wait(1.5f);
    player.press(kScissors);
    for (int leaf = 1; leaf <= 10; ++leaf) {
        const std::vector<Sprite*> uncut = support::sprites(format("Doctor_Leaf_%d.png", leaf));
        if (uncut.empty()) continue;
        const Vec2 place = uncut.front()->position() - kBlades;
        player.moveTo(place);
        player.wait(0.65f);
        // The wait sends no touches, so this nudge of one unit gives the game a move at the leaf
        // after the time has passed.
        player.moveTo(place + Vec2{1, 0});
    }
    player.lift();
    player.wait(4);
}

void treatQuail(Player& player) {
    constexpr Vec2 kTweezers{920, 340}, kTip{-160, 160}, kIceBag{850, 316};
    player.wait(1);
    player.press(kTweezers);
    for (const Vec2 shard : {Vec2{464, 474}, {370, 489}, {526, 536}, {587, 621}}) {
        player.moveTo(shard - kTip);
        player.wait(0.45f);
        player.moveTo(shard - kTip + Vec2{1, 0});
        player.wait(0.45f);
    }
    player.lift();
    player.wait(0.5f);
    wearOff(player, kIceBag, {{507, 315}});
}

void treatMonkey(Player& player) {
    constexpr Vec2 kDropperOverGerm{-20, 55};
    player.wait(kUntilCloseUp);
    for (int germ = 1; germ <= 4; ++germ) {
        player.drag(placeOf("Find_Glass.png"), placeOfGerm(germ) + kDropperOverGerm);
        player.wait(1.5f);
    }
    player.wait(4);
}

// The third value is the number of animals, the fourth the lion's number in that scene. A count of
// kAnimalCount gives kLion by default and other counts give 1, so BathView and HairSalon state
// their own, 4 and 3.
constexpr Play kPlays[] = {
    {"MainScreen", wobbleTitle},
    {"LevelScreen", swipe},
    {"FlashCard", watch, kAnimalCount},
    {"FoodView", feed, kAnimalCount},
    {"Bath_LevelScreen", watch},
    {"BathView", bathe, kBathAnimalCount, 4},
    {"HairSalon", styleHair, kCustomerCount, 3},
    {"Doctor_LevelScreen", swipe},
    {"Doctor_Bear", treatBear},
    {"Doctor_Lion", treatLion},
    {"Doctor_Kangaroo", treatKangaroo},
    {"Doctor_Ant", treatAnt},
    {"Doctor_Elephant", treatElephant},
    {"Doctor_Duck", treatDuck},
    {"Doctor_Jaguar", treatJaguar},
    {"Douctor_Quail", treatQuail},
    {"Doctor_Monkey", treatMonkey},
    {"Puzzal_View", solvePuzzle, kAnimalCount},
    {"Connect_Dot", joinDots, kAnimalCount},
    {"Spot_Diffrent", spotDifferences, kAnimalCount},
    {"Alphabet_Level_Screen", watch},
    {"AlphabatTracing", [](Player& player) { trace(player, kCapitalLetters[AnimalNo - 1]); }, kAnimalCount},
    {"SmallTracing", [](Player& player) { trace(player, kSmallLetters[AnimalNo - 1]); }, kAnimalCount},
    {"SpelingView", spell, kAnimalCount},
};

}  // namespace

// The name must match exactly, odd spellings included. The reference stays valid while the program
// runs.
const Play& playOf(std::string_view scene) {
    const auto* play = std::ranges::find(kPlays, scene, &Play::scene);
    if (play == std::end(kPlays)) throw std::runtime_error(std::string(scene) + " has no play");
    return *play;
}

}  // namespace bench
