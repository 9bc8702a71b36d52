/*
 * Taps the cards of the bath chooser and checks the chosen animal, its voice and the scene that
 * opens. One test also covers the hair salon, whose chooser comes from the same scene catalogue,
 * and compares the layout of both. Scene changes started by a tap take a moment, so the tests wait
 * before they read the scene name.
 */
#include "care/Bath_LevelScreen.h"
#include "frame/SceneCatalog.h"
#include "support/GameTest.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace {

using BathChooser = GameTest;

TEST_F(BathChooser, EachCardOpensItsAnimalsBath) {
    const struct {
        Vec2 card;
        const char* voice;
    } cases[] = {{{350, 530}, "Giraffe_Bath.mp3"},
                 {{350, 220}, "Elephant_Bath.mp3"},
                 {{674, 530}, "zebra_Bath.mp3"},
                 {{674, 220}, "Lion_Bath.mp3"}};
    for (const auto& [card, voice] : cases) {
        open("Bath_LevelScreen");
        tap(card);
        wait(0.5f);
        EXPECT_EQ(sceneName(), "BathView");
        EXPECT_THAT(sounds(), ElementsAre("Chooss_Animal.mp3", "click.mp3", voice));
    }
}

TEST_F(BathChooser, TheBathAndTheSalonHangTheirOwnCardsInTwoRows) {
    const struct {
        int category;
        const char* cards;
        float top;
        const char* scene;
    } cases[] = {{kBath, "BathLevel_thumb%d.png", 850, "BathView"},
                 {kHairSalon, "Hair_salon_thumb%d.png", 780, "HairSalon"}};
    for (const auto& [category, cards, top, scene] : cases) {
        const auto game = std::ranges::find(sceneCatalog(), category, &CatalogScene::category);
        HeadlessGame::open(*game, 1);
        const float secondColumn = 350 + sprite(format(cards, 2)).contentSize().width + 30;
        // Cards are numbered down the columns: 1 above 2 on the left, 3 above 4 on the right. For
        // the bath the upper tops lie at 850 and the lower ones at 540.
        const Vec2 tops[] = {{350, top}, {350, top - 310}, {secondColumn, top}, {secondColumn, top - 310}};
        for (int i = 0; i < 4; ++i) {
            const Rect card = boxOf(sprite(format(cards, i + 1)));
            EXPECT_THAT((Vec2{card.center().x, card.top()}), IsNear(tops[i])) << category << " " << i + 1;
        }
        // The fourth card is touched 250 below its top edge, which is at 290 for the bath and 220
        // for the salon.
        tap(Vec2{tops[3].x, tops[3].y - 250});
        wait(0.5f);
        EXPECT_EQ(sceneName(), scene);
        EXPECT_EQ(AnimalNo, 4);
    }
}

TEST_F(BathChooser, TheFirstChoiceStands) {
    open("Bath_LevelScreen");
    tap(Vec2{674, 530});
    // The second tap comes without a wait, while the change to the zebra's bath is still under
    // way, and must not replace that choice.
    tap(Vec2{350, 220});
    wait(1);
    EXPECT_EQ(AnimalNo, 3);
    EXPECT_EQ(timesPlayed("zebra_Bath.mp3"), 1);
}

TEST_F(BathChooser, TheArrowAndTheBackKeyReturnToTheGames) {
    open("Bath_LevelScreen");
    tap(sprite("food_next.png"));
    wait(0.5f);
    EXPECT_EQ(sceneName(), "LevelScreen");

    open("Bath_LevelScreen");
    // Unlike the arrow, the back key changes the scene without a further wait.
    back();
    EXPECT_EQ(sceneName(), "LevelScreen");
}

}  // namespace
