/*
 * Touches menu items and a scrolling list of buttons with simulated fingers and checks which of
 * them respond. The callbacks add to the fixture's count and list, which the tests compare after
 * each tap or drag.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;

class Ui : public EngineTest {
protected:
    static constexpr Vec2 kCentre{512, 384};

    Ui() { writePicture("item.png", 100, 100, kWhite); }

    MenuItem* addItem() {
        return add(Menu::create(), kCentre)->addChild(MenuItem::create("item.png", [this](MenuItem&) { ++chosen_; }));
    }

    // Three of its ten buttons show.
    std::vector<Button*> addList() {
        // Ten buttons of 100 fill the 1000 of content; the view shows 300.
        ScrollView* view = add(ScrollView::create({100, 300}, 1000));
        std::vector<Button*> buttons;
        buttons.reserve(10);
        for (int i = 0; i < 10; ++i) {
            buttons.push_back(view->addButton(Button::create("item.png", [this, i](Button&, Button::TouchEvent event) {
                if (event == Button::TouchEvent::Ended) pressed_.push_back(i);
            })));
        }
        return buttons;
    }

    int chosen_ = 0;
    std::vector<int> pressed_;
};

TEST_F(Ui, AnItemIsChosenOnlyByAFingerThatLandsAndLiftsOnIt) {
    addItem();
    drag(kCentre, {0, 0});
    drag({0, 0}, kCentre);
    down(0, kCentre);
    cancel(0);
    EXPECT_EQ(chosen_, 0);

    // The second finger lands while the first still holds the item, so the two together choose it
    // once.
    for (const int finger : {0, 1}) down(finger, kCentre);
    for (const int finger : {1, 0}) up(finger, kCentre);
    EXPECT_EQ(chosen_, 1);
}

TEST_F(Ui, ADisabledHiddenOrShrunkItemTakesNoTouch) {
    // Three items lie on one spot, each ruled out for a different reason; a touch taken by one
    // would raise the count.
    addItem()->setEnabled(false);
    addItem()->parent()->setVisible(false);
    addItem()->setScale(0);
    tap(kCentre);
    EXPECT_EQ(chosen_, 0);
}

TEST_F(Ui, AListIsTappedOrDraggedButNeverBoth) {
    const std::vector<Button*> buttons = addList();
    EXPECT_EQ(boxOf(*buttons[0]), (Rect{0, 200, 100, 100}));
    // A move this short is still a tap, and y 150 lies in the second button, from 100 to 200.
    drag({50, 150}, {52, 155});
    EXPECT_THAT(pressed_, ElementsAre(1));

    drag({50, 20}, {50, 280});
    wait(3);
    EXPECT_THAT(pressed_, SizeIs(1));
    EXPECT_GT(boxOf(*buttons[0]).y, 200 + 260) << "the flick carries it on";
}

TEST_F(Ui, AListStopsAtItsEndsAndItsClippedButtonsTakeNoTouch) {
    const std::vector<Button*> buttons = addList();
    drag({50, 20}, {50, 5000});
    wait(1);
    EXPECT_EQ(boxOf(*buttons[9]).y, 0);
    // With button 9 at y 0, button 5 is at 400, above the view, and button 8 at 100, inside it.
    tap(*buttons[5]);
    tap(*buttons[8]);
    EXPECT_THAT(pressed_, ElementsAre(8));

    drag({50, 280}, {50, -5000});
    wait(1);
    EXPECT_EQ(boxOf(*buttons[0]).top(), 300);
}

}  // namespace
}  // namespace engine
