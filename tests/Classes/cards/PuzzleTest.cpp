/*
 * Plays the animal puzzle by touch and checks the pictures, sounds and stored progress that
 * follow. The fixture opens one animal's board, reads from the screen which pieces lie on the side
 * panel, and drags them to the targets that the board data gives. Two tests repeat for the animal
 * numbers 1 to kAnimalCount, while the others probe snapping, competing touches and progress with
 * chosen animals. start has to come first, because the boards and piece pictures are looked up by
 * the number it keeps.
 */
#include "cards/Puzzal_View.h"
#include "cards/PuzzleArt.h"
#include "support/GameTest.h"
#include "tracing/AnimalRoster.h"

namespace {

using namespace engine;
using namespace support;
using namespace testing;

constexpr const char* kEmptySlot = "Bath_Dress_Empty.png";

class Puzzle : public GameTest {
public:
    struct Offer {
        int number;
        Vec2 thumb;
        Vec2 target;
    };

    void start(int animalNo) {
        open("Puzzal_View", animalNo);
        animalNo_ = animalNo;
    }

    // The pieces on the side panel once its thumbnails have grown, from the top.
    std::vector<Offer> offers() {
        wait(0.25f);
        std::vector<Offer> found;
        for (int number = 1; number <= board().pieceCount; ++number) {
            const std::string thumb = PuzzleArt::thumb(animalNo_, number);
            if (shows(thumb)) found.push_back({number, middleOf(sprite(thumb)), board().target(number)});
        }
        // Heights grow upwards, so descending order puts the top thumbnail first: 600, then 450,
        // then 300.
        std::ranges::sort(found, std::greater{}, [](const Offer& offer) { return offer.thumb.y; });
        return found;
    }

    // Each page is read afresh, because the next thumbnails come out after the current ones are
    // placed. A board of 7 pieces would give pages of 3, 3 and 1. A failed size check leaves solve
    // alone, and the calling test goes on.
    void solve() {
        for (int left = board().pieceCount; left > 0; left -= 3) {
            const std::vector<Offer> page = offers();
            ASSERT_THAT(page, SizeIs(std::min(left, 3)));
            for (size_t slot = 0; slot < page.size(); ++slot) {
                EXPECT_THAT(page[slot].thumb, IsNear({940, 600 - 150.0f * slot}));
                drag(page[slot].thumb, page[slot].target);
            }
        }
    }

    bool showsPiece(const Offer& offer) const { return shows(PuzzleArt::piece(animalNo_, offer.number)); }
    const PuzzleBoard& board() const { return puzzleBoard(animalNo_); }
    static SkeletonNode& animal() { return layer<SkeletonNode>(); }

private:
    int animalNo_ = 0;
};

class EveryPuzzle : public Puzzle, public WithParamInterface<int> {};

TEST_P(EveryPuzzle, IsSolvedPageByPageAndComesAlive) {
    const int number = GetParam();
    start(number);
    EXPECT_THAT(sounds(), ElementsAre(MatchesRegex("Puzzle_Sound_[123]\\.mp3")));
    solve();
    EXPECT_EQ(timesPlayed("Star.mp3"), board().pieceCount);
    // The next number is stored once the last piece lies in place, before the arrow is touched.
    EXPECT_EQ(store::getInt("Puzzal"), number + 1);
    EXPECT_FALSE(shows("Side_Panel.png") || shows(kEmptySlot));

    // Dropping the sounds of the solving leaves just the animal's own two for the list checked
    // further down. The animal has to appear between 0.6 and 0.8 seconds from here.
    forgetEvents();
    wait(0.6f);
    EXPECT_FALSE(animal().isVisible());
    wait(0.2f);
    ASSERT_TRUE(animal().isVisible());
    EXPECT_EQ(animal().tracks().current(0)->name, "Tap");
    EXPECT_EQ(mHelper::GetItemOpacity(&animal(), "Shadow"), board().hidesShadowSlot ? 0 : 1);
    EXPECT_FALSE(shows(PuzzleArt::shadow(number)) || shows(PuzzleArt::stroke(number)) ||
                 shows(PuzzleArt::piece(number, 1)));

    wait(3);
    EXPECT_THAT(sounds(), ElementsAre(format("Animal_Sfx_%d.mp3", number), format("Object_%d.mp3", number)));
    EXPECT_THAT(animal().tracks().current(0)->name, StartsWith("Idle"));
}

TEST_P(EveryPuzzle, PiecesAndAnimalLookAlikeOnTheScreen) {
    start(GetParam());
    // Both shadows and the stroke have no counterpart in the other shot, so they are hidden before
    // the loose pieces are compared with the living animal.
    sprite(PuzzleArt::shadow(GetParam())).setVisible(false);
    sprite(PuzzleArt::stroke(GetParam())).setVisible(false);
    mHelper::hideSlot(&animal(), "Shadow");
    const auto showPieces = [&](bool visible) {
        for (int piece = 1; piece <= board().pieceCount; ++piece) {
            sprite(PuzzleArt::piece(GetParam(), piece)).setVisible(visible);
        }
        animal().setVisible(!visible);
        return shot();
    };
    const Bitmap pieces = showPieces(true), alive = showPieces(false);

    // Edges differ a little, since the two are filtered differently.
    int unlike = 0;
    // A pixel counts when its green values lie more than 80 apart: 80 passes, 81 adds one. Up to
    // 99 such pixels are accepted.
    for (size_t i = 0; i < pieces.pixels.size(); ++i) unlike += std::abs(pieces.pixels[i].g - alive.pixels[i].g) > 80;
    EXPECT_LT(unlike, 100);
}

INSTANTIATE_TEST_SUITE_P(Roster, EveryPuzzle, Range(1, kAnimalCount + 1));

TEST_F(Puzzle, APieceSnapsInOnlyNearerThanThirtyToItsOwnPlace) {
    start(kLion);
    const std::vector<Offer> page = offers();
    const Offer piece = page.at(0);
    tap(piece.thumb);
    drag(piece.thumb, page.at(1).target);
    drag(piece.thumb, piece.target + Vec2{30.01f, 0});
    // 22 across and 22 up make about 31.1 in a straight line, so this misses although neither axis
    // reaches 30.
    drag(piece.thumb, piece.target + Vec2{22, 22});
    // The bare tap counts as a miss too: one tap and three drags make 4.
    EXPECT_EQ(timesPlayed("GlassPut.mp3"), 4);
    EXPECT_FALSE(showsPiece(piece) || shows(kEmptySlot));

    forgetEvents();
    drag(piece.thumb, piece.target + Vec2{0, -29.9f});
    tap(piece.thumb);  // its slot is empty now
    EXPECT_THAT(sounds(), ElementsAre("click.mp3", "Star.mp3"));
    EXPECT_TRUE(showsPiece(piece) && shows(kEmptySlot));
    // Two offers remain, since a page is not refilled while some of its pieces are still waiting.
    EXPECT_THAT(offers(), SizeIs(2));
}

TEST_F(Puzzle, ACancelledTouchPutsThePieceBack) {
    start(kLion);
    const Offer piece = offers().at(0);
    down(0, piece.thumb);
    move(0, piece.target);
    cancel(0);
    EXPECT_FALSE(showsPiece(piece));
    // The first page has to be full again, with its thumbnails at their usual heights, so this
    // also proves that the piece came back.
    solve();
}

TEST_F(Puzzle, ASecondFingerTakesOverAndTheFirstPieceCanBePickedAgain) {
    start(kLion);
    const std::vector<Offer> page = offers();
    down(0, page.at(0).thumb);
    move(0, page[0].target);
    down(1, page.at(1).thumb);
    EXPECT_FALSE(showsPiece(page[0]));
    move(0, page[1].target);
    up(1, page[1].thumb);
    up(0, page[0].target);
    // The two lifts together place a single piece. It cannot be the first one, because dragging
    // that one afterwards earns a second star.
    EXPECT_EQ(timesPlayed("Star.mp3"), 1);

    drag(page[0].thumb, page[0].target);
    EXPECT_EQ(timesPlayed("Star.mp3"), 2);
    EXPECT_FALSE(played("GlassPut.mp3"));
}

TEST_F(Puzzle, TheAnimalIsKeptAcrossRunsAndWrapsAfterTheZebra) {
    start(kYak);
    tap(Arrow::kCorner);
    EXPECT_FALSE(played("tap.mp3")) << "the arrow waits for the last piece";
    solve();
    back();
    EXPECT_EQ(sceneName(), "LevelScreen");
    relaunch();
    // No animal number is passed here, so the zebra has to come from the progress stored when the
    // yak was solved.
    director().replaceScene(Puzzal_View::createScene());
    frame();
    EXPECT_EQ(animal().file(), "Zebra.json");
    EXPECT_EQ(store::getFloat("AdScaleRatio"), 1);

    start(kZebra);
    solve();
    wait(0.4f);
    Ads_Count = 8;
    drag({500, 400}, Arrow::kCorner);  // it is where the touch ends that counts
    EXPECT_EQ(animal().file(), "Ant.json");
    EXPECT_EQ(store::getInt("Puzzal"), 1);
    EXPECT_THAT(hostRequests(), ElementsAre("showFullAd"));
    EXPECT_EQ(Ads_Count, 2);
}

}  // namespace
