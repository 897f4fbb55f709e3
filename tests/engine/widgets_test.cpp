/*
 * Drives the widgets with simulated touches, keys and wheel turns, then checks what their
 * listeners heard and which colours were painted. The fixtures build on one another: Widgets
 * writes the pictures and gathers events as letters in one string, while Scrolling and Editing
 * each add a widget and place it in the constructor body, after its member initializer has made
 * it. That string grows through a test, so an expectation covers all events since it was last
 * emptied.
 */
#include <gmock/gmock.h>

#include "engine/host/device.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/progress_timer.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "support/scratch_pack.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Fill = ProgressTimer::Fill;

class Widgets : public ScratchPack {
protected:
    Widgets() {
        writePicture("red.png", 80, 80, {kRed});
        writePicture("thumb.png", 16, 16, {kBlue});
    }

    /// 40 points square. Notes each phase by its initial in `heard`.
    Button* button(Node* parent, Vec2 position) {
        Button* made = Button::create("red.png");
        made->setPosition(position);
        // The phase is used as an index, so the letters must stand in the order of the enum's
        // values.
        made->setTouchListener([this](Widget&, TouchPhase phase) { heard += "BMEC"[static_cast<int>(phase)]; });
        parent->addChild(made);
        return made;
    }

    std::string heard;
};

TEST_F(Widgets, AButtonEndsOnlyWhereTheFingerLiftsOnIt) {
    button(scene(), {100, 100});
    const struct {
        Vec2 down;
        std::vector<Vec2> moves;
        // The button covers 80 to 120 on both axes, edges included. A touch that begins at 121 is
        // never the button's, even if it slides on. One that began on it hears each move, also
        // outside, and only the place of lifting decides between E and C.
        const char* phases;
    } cases[] = {
        {{120, 120}, {}, "BE"},
        {{121, 100}, {{100, 100}}, ""},
        {{100, 100}, {{150, 100}}, "BMC"},
        {{100, 100}, {{150, 100}, {110, 100}}, "BMME"},
    };
    for (const auto& c : cases) {
        heard.clear();
        input().touchBegan(c.down);
        for (const Vec2 point : c.moves) input().touchMoved(point);
        input().touchEnded(c.moves.empty() ? c.down : c.moves.back());
        EXPECT_EQ(heard, c.phases);
    }
}

TEST_F(Widgets, LookAndTouchAreIndependent) {
    Layout* row = add(Layout::create());
    Button* target = button(row, {100, 100});
    target->setGrey(true);
    EXPECT_EQ(colorAt({100, 100}), greyOf(kRed));
    target->setOpacity(0);
    tap({100, 100});
    EXPECT_EQ(heard, "BE");

    input().touchBegan({100, 100});
    // Turning touch off during a press ends it with C instead of E. The two taps after it add
    // nothing, the first because touch is off, the second because the parent is hidden.
    target->setTouchEnabled(false);
    input().touchEnded({100, 100});
    tap({100, 100});
    target->setTouchEnabled(true);
    row->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(heard, "BEBC");
}

TEST_F(Widgets, AButtonSwellsWhilePressedUnlessToldNotTo) {
    Button* target = button(scene(), {100, 100});
    input().touchBegan({100, 100});
    // At rest the button ends at x = 120, so red at 121 shows that it has grown. A zoom of 0 takes
    // effect during the press.
    EXPECT_EQ(colorAt({121, 100}), kRed);
    target->setZoomScale(0);
    EXPECT_EQ(colorAt({121, 100}), kBlack);
}

TEST_F(Widgets, ATitleFollowsItsButton) {
    Button* target = button(scene(), {100, 100});
    target->setTitleText("Buy");
    // The button shrinks from 40 points to 8 after the title is set, so the title has to be
    // centred anew.
    target->setPicture("thumb.png");
    target->setOpacity(40);
    step();
    EXPECT_LT(target->getTitleLabel()->getWorldBox().centre().distance({100, 100}), 0.01f);
    EXPECT_EQ(target->getTitleLabel()->getOpacity(), 40);
}

TEST_F(Widgets, AListenerMayReplaceItselfAndRemoveItsButton) {
    const Weak<Button> target = button(scene(), {100, 100});
    // Clearing the listener from within must not destroy the closure while it runs: `target` and
    // `word` are both read afterwards. Forty characters are too many for the usual in-place string
    // buffer, so a freed closure would likely show as a wrong text.
    target->setTapListener([this, target, word = std::string(40, 'x')] {
        target->setTapListener({});
        target->removeFromParent();
        heard = word;
    });
    tap({100, 100});
    EXPECT_EQ(heard, std::string(40, 'x'));
    EXPECT_FALSE(target);
}

/// A view from (50, 100) to (150, 300) onto 1000 points.
class Scrolling : public Widgets {
protected:
    Scrolling() {
        view->setPosition(50, 100);
        view->setInnerContainerSize({100, 1000});
    }

    ScrollView* view = add(ScrollView::create({100, 200}));
};

TEST_F(Scrolling, StartsAtTheTopAndClipsDrawingAndTouches) {
    // The top of the content, 1000, lies at 300 on the screen, which puts row r at 300 - 50r. Rows
    // 0 to 4, centred from 300 down to 100, reach into the view; row 5 ends at 70, below its
    // bottom edge of 100.
    for (int row = 0; row < 20; ++row) button(view, {50, 1000 - 50 * row});
    EXPECT_EQ(colorAt({100, 290}), kRed);
    EXPECT_EQ(colorAt({100, 310}), kBlack);
    EXPECT_EQ(painted().vertices().size(), 5 * 4u) << "only the rows in view are drawn";
    tap({100, 310});
    EXPECT_EQ(heard, "");
    tap({100, 290});
    EXPECT_EQ(heard, "BE");
}

TEST_F(Scrolling, ADragCancelsThePressButATrembleDoesNot) {
    button(view, {50, 900});
    dragTo({100, 200}, {100, 203}, 1);
    input().touchEnded({100, 203});
    EXPECT_EQ(std::exchange(heard, ""), "BME");

    // The content follows the finger, so the button is still under it at 260. The C therefore
    // comes from the scrolling and not from leaving the button.
    dragTo({100, 200}, {100, 260}, 2);
    wait(0.3f);
    input().touchEnded({100, 260});
    wait(1);
    EXPECT_EQ(heard, "BMC");
    EXPECT_NEAR(view->getOffset(), 60, 0.01f) << "a finger that has come to rest does not fling";
}

TEST_F(Scrolling, AFlingCoastsAndAnOverdragSpringsBack) {
    dragTo({100, 150}, {100, 250}, 10);
    input().touchEnded({100, 250});
    wait(3);
    // The drag itself accounts for 100 points; the rest is coasting after the lift.
    EXPECT_THAT(view->getOffset(), testing::AllOf(testing::Gt(200), testing::Lt(400)));

    view->jumpToTop();
    dragTo({100, 250}, {100, 150}, 10);
    // Past the top the content gives way by less than the finger's 100 points, and the offset
    // turns negative until the lift lets it spring back to exactly 0.
    EXPECT_THAT(view->getOffset(), testing::AllOf(testing::Lt(-10), testing::Gt(-60)));
    input().touchEnded({100, 150});
    wait(1);
    EXPECT_EQ(view->getOffset(), 0);
}

TEST_F(Scrolling, ABarKeptShownStandsAtRestWhileThereIsMoreThanTheViewHolds) {
    const Vec2 bar{146, 290};
    wait(1);
    EXPECT_EQ(colorAt(bar), kBlack) << "a bar shows only while the view moves";
    view->keepBarShown();
    EXPECT_NE(colorAt(bar), kBlack);
    dragTo({100, 150}, {100, 250}, 10);
    input().touchEnded({100, 250});
    wait(4);
    // The bar moves down 196 points for 1000 of content: at an offset of 300 the point looked at
    // is 290 - 58.8 = 231.2.
    EXPECT_NE(colorAt({146, 290 - 196 * view->getOffset() / 1000}), kBlack) << "nor does it fade once the view rests";
    view->setInnerContainerSize({100, 150});
    EXPECT_EQ(colorAt(bar), kBlack) << "all is in view";
}

TEST_F(Scrolling, TheWheelAndCodeScrollWithinBounds) {
    input().wheel({10, 10}, -1);
    input().wheel({100, 200}, 3);
    wait(0.5f);
    EXPECT_EQ(view->getOffset(), 0);
    input().wheel({100, 200}, -1);
    // A notch is worth 36 points, and the second adds to the first although that has not been
    // played out.
    input().wheel({100, 200}, -1);
    wait(0.5f);
    EXPECT_EQ(view->getOffset(), 72);

    view->scrollToPercent(100, 2);
    wait(1);
    EXPECT_LT(view->getOffset(), 800);
    wait(1.1f);
    // The offset ends at 1000 - 200 = 800, where the bottom of the content meets the bottom of the
    // view.
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), 0);
    view->setInnerContainerSize({100, 50});
    // Content is never smaller than the view: 50 is raised to 200, which leaves nothing to scroll
    // and brings the offset back to 0.
    EXPECT_EQ(view->getInnerContainerSize().height, 200);
    EXPECT_EQ(view->getOffset(), 0);
}

TEST_F(Widgets, ProgressFillsFromItsSide) {
    // Clockwise from the top right, the order in which a radial fill reaches them. They lie at 45,
    // 135, 225 and 315 degrees, so 20 percent, or 72 degrees, lights one and 70 percent, or 252,
    // lights three. From the left, 30 percent of 40 points ends at x = 92 and lights the two at
    // 85. Values out of range are clamped, and NAN counts as 0.
    const std::vector<Vec2> quarters{{115, 115}, {115, 85}, {85, 85}, {85, 115}};
    const struct {
        Fill fill;
        double percentage;
        const char* lit;
    } cases[] = {
        {Fill::FromLeft, 30, "..##"}, {Fill::FromRight, 30, "##.."},  {Fill::FromLeft, 250, "####"},
        {Fill::FromLeft, -5, "...."}, {Fill::FromRight, NAN, "...."}, {Fill::Radial, 20, "#..."},
        {Fill::Radial, 70, "###."},   {Fill::Radial, 100, "####"},
    };
    for (const auto& c : cases) {
        scene()->removeAllChildren();
        ProgressTimer* timer = add(ProgressTimer::create("red.png", c.fill));
        timer->setPosition(100, 100);
        timer->setPercentage(c.percentage);
        std::string lit;
        for (const Vec2 point : quarters) lit += colorAt(point) == kRed ? '#' : '.';
        EXPECT_EQ(lit, c.lit) << c.percentage;
    }
}

TEST_F(Widgets, ProgressActionsRunFromThePresentValue) {
    ProgressTimer* timer = add(ProgressTimer::create("red.png", Fill::Radial));
    timer->setPercentage(50);
    timer->runAction(act::progressTo(1, 100));
    wait(0.5f);
    EXPECT_NEAR(timer->getPercentage(), 75, 1);
    wait(0.6f);
    EXPECT_EQ(timer->getPercentage(), 100);
}

TEST_F(Widgets, ASliderReportsClampedValuesAndReachesItsEndsExactly) {
    Slider* slider = add(Slider::create("red.png", "red.png", "thumb.png"));
    slider->setPosition(100, 100);
    slider->setRange(0.1f, 49);
    std::vector<float> values;
    slider->setValueListener([&](Slider& sender) { values.push_back(sender.getValue()); });
    slider->setValue(70);
    // The thumb is 8 points wide and centred on the track's end at 120, so it reaches past it to
    // 124.
    EXPECT_EQ(colorAt({122, 100}), kBlue);
    // The finger lands left of the track, which begins at 80, and goes far beyond its right end.
    // Both ends must come out as the very bounds given, since the comparison allows no rounding
    // error.
    dragTo({77, 100}, {200, 300}, 1);
    slider->setRange(30, 30);
    slider->setValue(5);
    tap({100, 100});
    EXPECT_THAT(values, ElementsAre(49, 0.1f, 49, 30, 30));
}

class Editing : public Widgets, public EditBoxDelegate {
protected:
    Editing() {
        box->setPosition(135, 300);
        box->setDelegate(this);
        box->setMaxLength(4);
    }

    void editBoxEditingDidBegin(EditBox*) override { heard += "<"; }
    void editBoxTextChanged(EditBox*, const std::string& text) override { heard += "[" + text + "]"; }
    void editBoxEditingDidEnd(EditBox*) override { heard += ">"; }
    void editBoxReturn(EditBox*) override { heard += "!"; }

    EditBox* box = add(EditBox::create({100, 20}, "red.png"));
};

TEST_F(Editing, LimitsAndErasesWholeCharacters) {
    input().typeText("unheard");
    tap({135, 300});
    input().editKey(EditKey::Backspace);
    // The limit of 4 counts characters, not bytes, so only the b is cut off. Backspace takes a
    // whole Hangul character of three bytes. Input that changes nothing, such as the c in a full
    // box, is not reported.
    input().typeText("용사a여b");
    input().typeText("c");
    input().editKey(EditKey::Backspace);
    EXPECT_EQ(heard, "<[용사a여][용사a]");
}

TEST_F(Editing, EveryEndIsReportedOnceAndBeforeAButtonActs) {
    button(scene(), {100, 100});
    box->openKeyboard();
    // A tap on the box already being edited neither ends the editing nor begins it again.
    tap({135, 300});
    tap({100, 100});
    EXPECT_EQ(std::exchange(heard, ""), "<>!BE");
    box->openKeyboard();
    input().editKey(EditKey::Return);
    box->openKeyboard();
    input().keyReleased(Key::Back);
    tap({10, 10});
    EXPECT_EQ(heard, "<>!<>!");
}

TEST_F(Editing, OnlyAMultilineBoxTakesLineBreaks) {
    struct Copied : Clipboard {
        std::optional<std::string> text() override { return "a\r\n\tb"; }
    };
    const ScopedService<Clipboard, Copied> clipboard;
    box->openKeyboard();
    input().editKey(EditKey::Paste);
    EXPECT_EQ(box->getText(), "ab");
    box->setText("");
    box->setMultiline(true);
    input().editKey(EditKey::Paste);
    input().editKey(EditKey::Return);
    // The line feeds stay, while the carriage return and the tab are dropped. With the Return
    // key's own line break the text is exactly the 4 characters allowed.
    EXPECT_EQ(box->getText(), "a\nb\n");
    EXPECT_TRUE(box->isEditing());
}

}  // namespace
}  // namespace engine
