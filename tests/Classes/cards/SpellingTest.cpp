/*
 * Drags letter tiles onto the panels of the spelling game and checks which drops are accepted,
 * what is read aloud and when the game moves on. The helpers find tiles by the letter on their
 * label and panels by their index, and an accepted tile is recognised by its disappearance. One
 * long test walks from the ant to the zebra within a single scene, and the shorter ones open the
 * scene for themselves.
 */
#include "cards/SpelingView.h"
#include "support/GameTest.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

class Spelling : public GameTest {
protected:
    // The tiles that still show this letter.
    static std::vector<Sprite*> tiles(char letter) {
        std::vector<Sprite*> found;
        for (Label* label : nodesOfType<Label>()) {
            auto* tile = static_cast<Sprite*>(label->parent());
            if (label->text()[0] == letter && tile->picture().starts_with("Spelling_Plane") && tile->isVisible()) {
                found.push_back(tile);
            }
        }
        return found;
    }

    static Vec2 panel(size_t index) { return sprites("Spelling_Panel.png").at(index)->position(); }

    // Whether the tile stayed.
    bool drop(Sprite* tile, Vec2 place) {
        drag(tile->position(), place);
        return !tile->isVisible();
    }

    // Letters have to go in order, from the first panel on. For a doubled letter the used tile is
    // no longer listed, so back picks one that is still free.
    void spell(const std::string& word) {
        for (size_t k = 0; k < word.size(); ++k) ASSERT_TRUE(drop(tiles(word[k]).back(), panel(k))) << word << k;
    }
};

TEST_F(Spelling, EveryWordIsSpelledReadAloudAndLeadsOnUntilTheFlyOut) {
    open("SpelingView", kAnt);
    for (int n = kAnt; n <= kZebra; ++n) {
        const std::string word = AnimalRoster::upperName(n);
        // For the ant this tap comes before anything is spelled and must not skip the word. In
        // later rounds it is what brings up the next animal.
        tap(Arrow::kCorner);
        forgetEvents();
        spell(word);
        Names expected;
        for (const char letter : word) expected.insert(expected.end(), {"click.mp3", format("%c.mp3", letter)});
        // Subtracting 64 turns a capital into its place in the alphabet: A is 65 and gives 1, C
        // gives 3.
        for (const char letter : word) expected.push_back(format("Letters_%d.mp3", letter - 64));
        expected.insert(expected.end(), {AnimalRoster::nameVoice(n), AnimalRoster::callSound(n)});

        const double lastDrop = now();
        ASSERT_TRUE(waitUntil([] { return layer<Arrow>().isShown() || layer<Setting_panel>().isOpen(); }));
        // Reading aloud takes 0.3 seconds longer per letter, so a word of three letters takes 6.05
        // seconds.
        EXPECT_NEAR(now() - lastDrop, 5.15 + 0.3 * word.size(), 0.04);
        EXPECT_EQ(sounds(), expected);
        wait(0.3f);
        EXPECT_EQ(layer<Setting_panel>().isOpen(), n == kZebra);
        EXPECT_EQ(layer<Arrow>().isShown(), n < kZebra);
    }
    tap(Arrow::kCorner);
    EXPECT_EQ(AnimalNo, kZebra);
}

TEST_F(Spelling, OnlyTheNextLetterStaysAndOnlyCloseToItsPanel) {
    open("SpelingView", kCow);
    Sprite *c = tiles('C')[0], *o = tiles('O')[0];
    const Vec2 home = o->position();
    EXPECT_FALSE(drop(o, panel(0)));
    // O is refused even on its own panel, because C has not been placed yet.
    EXPECT_FALSE(drop(o, panel(1)));
    EXPECT_THAT(o->position(), IsNear(home, 2));
    // The limit itself is too far: 40 is refused and 39.9 accepted.
    EXPECT_FALSE(drop(c, panel(0) + Vec2{40, 0}));
    EXPECT_TRUE(drop(c, panel(0) + Vec2{39.9f, 0}));
}

TEST_F(Spelling, EitherTileOfADoubledLetterFits) {
    // The scene is opened anew for each of the two A tiles, so both are tried on the same empty
    // panel.
    for (const size_t first : {0, 1}) {
        open("SpelingView", kKangaroo);
        ASSERT_TRUE(drop(tiles('K')[0], panel(0)));
        EXPECT_TRUE(drop(tiles('A')[first], panel(1)));
    }
}

TEST_F(Spelling, TheIguanaStandsSmallerWithoutItsShadowAndTheNarwhalFurtherRight) {
    const struct {
        int animalNo;
        float scale;
        float shift;
        // The opacity expected of the shadow slot, where 0 means hidden.
        float shadow;
    } poses[] = {{kAnt, 0.3f, 0, 1}, {kIguana, 0.22f, 0, 0}, {kNarwhal, 0.3f, 40, 1}};
    for (const auto& [animalNo, scale, shift, shadow] : poses) {
        open("SpelingView", animalNo);
        SkeletonNode& animal = layer<SkeletonNode>();
        EXPECT_FLOAT_EQ(animal.scaleX(), scale) << animalNo;
        EXPECT_THAT(animal.position(), IsNear(animal.parent()->contentSize().center() + Vec2{shift, -100}));
        EXPECT_EQ(mHelper::GetItemOpacity(&animal, "Shadow"), shadow) << animalNo;
    }
}

TEST_F(Spelling, ATileCarriedOffTheScreenIsNotLostToASecondFingerOrALostTouch) {
    open("SpelingView", kYak);
    for (const int finger : {0, 1}) {
        // Indexing the literal gives finger 0 the Y and finger 1 the A, so the second touch begins
        // while the first tile is off the screen.
        down(finger, tiles("YA"[finger])[0]->position());
        move(finger, {-500, -500});
    }
    cancel(0);
    cancel(1);
    // A tile left behind would still stand at a negative x.
    for (const char letter : {'Y', 'A'}) EXPECT_GT(tiles(letter)[0]->x(), 0);
}

}  // namespace
