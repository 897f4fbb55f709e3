/*
 * Drives the count picker, the slider popup and the text entry through held buttons, taps and
 * typed keys, then checks both the value kept and the words on screen. Two small popups declare
 * their contents in onInit, so the tests run the shared popup code with known limits and prices.
 * Each test opens its widget in the fixture's scene, and time passes only as the test holds a
 * button or waits.
 */
#include "game/ui/count_picker.h"
#include "game/ui/message.h"
#include "game/ui/slider_popup.h"
#include "game/ui/text_entry.h"
#include "support/ui_fixture.h"

namespace {

using Pickers = UiFixture;

constexpr TextId kSomeMessage{"main", 53};

// Its accept always refuses, so a tap on Buy shows how the shared code reports a refusal and
// closes the popup.
class ScrollPicker final : public CountPickerPopup {
    void onInit() override {
        addGoods({.title = "Scrolls",
                  .icon = "enhance_roll_buy.png",
                  .iconScale = 0.9f,
                  .owned = 12,
                  .left = {"Use", "Enhances a piece\nof equipment."},
                  .right = {"Found", "Dropped by\nmonsters."}});
        addStepper({.least = 100, .most = 3000, .step = 100}, {.caption = "Count"});
        addPriceBar({.caption = "Price", .unitPrice = 2});
        addButtons({.accept = "Buy", .cancel = "Cancel"});
    }
    void accept() override { refuse(); }
};

class StagePicker final : public SliderPopup {
public:
    // The slider writes here as it moves, while `saved` changes only in save(). Comparing the two
    // tells a moved slider from a stored choice.
    int stage = 31;
    int saved = 0;

private:
    void onInit() override {
        addFrame("Automatic reset");
        const auto describe = [](Label& line, int value) { line.setString(formatText("Stage %d", value)); };
        addSlider(stage, {.least = 30, .most = 130, .describe = describe, .stepButtons = true});
        addSaveButton("Save", kSomeMessage);
        addCloseButton("Close");
    }
    void save() override { saved = stage; }
};

TEST_F(Pickers, AHeldButtonRepeatsAfterHalfASecondAndStopsAtTheLimit) {
    auto* picker = open<ScrollPicker>();
    shot("ui_count_picker");
    // The count already stands at its least, so holding minus leaves it at 100 and brings up one
    // limit message, not one for each repeat.
    hold("potion_minus.png", 1);
    EXPECT_EQ(picker->count(), 100);
    EXPECT_EQ(findAll(text({"pop_package", 77})).size(), 1u);

    // Shorter than the half second before repeating starts, so only the press itself counts: 100
    // becomes 200. The wait afterwards shows that nothing goes on repeating after release.
    hold("potion_plus.png", 0.45f);
    wait(1);
    EXPECT_EQ(picker->count(), 200);

    // From 200 to 3000 is 28 steps of 100, so the repeats must run fast and then stop at the
    // limit.
    hold("potion_plus.png", 1.5f);
    EXPECT_EQ(picker->count(), 3000);
    EXPECT_EQ(findAll(text({"pop_package", 78})).size(), 1u);
    EXPECT_TRUE(sees("3000"));
    EXPECT_TRUE(sees("6,000"));

    tapOn("Buy");
    EXPECT_TRUE(told(text({"main", 43})));
    EXPECT_EQ(popups().getPopupNowCount(), 0u);
}

TEST_F(Pickers, ASliderStaysInRangeAndSavesOnlyWhenAsked) {
    auto* picker = open<StagePicker>();
    // From 31 the first press gives 30, and the other two must not go below it.
    for (int press = 0; press < 3; ++press) tapOn("potion_minus.png");
    EXPECT_TRUE(sees("Stage 30"));

    // A tap near the middle of the track jumps to 80, halfway between 30 and 130, and one press of
    // plus makes it 81.
    tap({135.5f, placeOf("popup_slide.png").y});
    tapOn("potion_plus.png");
    shot("ui_slider");
    EXPECT_TRUE(sees("Stage 81"));
    EXPECT_EQ(picker->saved, 0);

    tapOn("Save");
    EXPECT_EQ(picker->saved, 81);
    EXPECT_EQ(popups().getPopupNowCount(), 1u);
}

TEST_F(Pickers, AnEntryRefusesShortTextByBytes) {
    for (const bool clears : {false, true}) {
        const TextEntry::Rules rules{
            .maxCharacters = 6, .minBytes = 6, .refusal = kSomeMessage, .refusalClears = clears};
        auto* entry = ui::textEntry({.picture = "popup_cash_bar.png"}, rules).addTo(scene());
        const auto enter = [entry](const char* typed) {
            entry->setText("");
            entry->openKeyboardAfter(0.3f);
            // Longer than the 0.3 seconds asked for, so the keyboard is up before the typing
            // starts.
            wait(0.4f);
            input().typeText(typed);
            input().editKey(EditKey::Return);
            return entry->entered();
        };
        EXPECT_EQ(enter("ABCDEFGH"), "ABCDEF");
        // Two characters, but three bytes each in UTF-8, so they just reach the least of 6 bytes.
        EXPECT_EQ(enter("한글"), "한글");
        EXPECT_FALSE(sees(text(kSomeMessage)));
        // Five bytes are one too few. What was entered before then stands, unless the rules clear
        // it.
        EXPECT_EQ(enter("ABCDE"), clears ? "" : "한글");
        EXPECT_TRUE(sees(text(kSomeMessage)));
        // Takes the first pass's refusal away, or the second pass would see it before refusing
        // anything.
        scene()->removeAllChildren();
    }
}

// In the middle of the screen, the refusal's box lay over the field, whose frame and words showed through it; a refusal
// as the board opens is placed on the board as it will stand.
TEST_F(Pickers, AnEntrysRefusalStandsClearOfTheField) {
    auto* board = ui::sprite("popup_small_b.png").at(ui::centre()).addTo(scene());
    auto* entry = ui::textEntry({.picture = "popup_cash_bar.png"}, {.minBytes = 5, .refusal = kSomeMessage})
                      .at(ui::centre())
                      .addTo(board);
    ui::animateOpening(board);
    entry->openKeyboardAfter(0);
    wait(0.05f);
    input().editKey(EditKey::Return);
    wait(1);
    const auto words = findAll(text(kSomeMessage));
    ASSERT_EQ(words.size(), 1u);
    const Rect box = words[0]->getParent()->getWorldBox();
    EXPECT_FALSE(box.intersects(entry->getWorldBox())) << box.minY() << " to " << box.maxY();
    EXPECT_TRUE(board->getWorldBox().contains(box.centre()));
}

}  // namespace
