/*
 * Drives the tutorial pages and their typewriter through simulated taps and frames, and checks
 * what is on screen, what is saved and what the caller is told. Most tests open a page through
 * show(), whose callback appends the page's result to a shared list, so that list shows whether
 * and in what order pages ended. A text has to be complete before it can be found by its row, so
 * the tests finish it by a tap, the skip arrow or a wait before they look for it.
 */
#include <gmock/gmock.h>

#include "game/ui/popup_tutorial.h"
#include "game/ui/tutorial.h"
#include "support/ui_fixture.h"

namespace {

using namespace NAMEINFO;
using testing::ElementsAre;

class Dialogue : public UiFixture {
protected:
    static constexpr Vec2 kAnywhere{135, 300};

    // False means that no page opened, because it is open already or has been seen.
    bool show(E_POP_TYPE page) {
        return ui::showTutorialOnce(page, nullptr, [this](int result) { results.push_back(result); });
    }
    static std::string row(int id) { return text({"tutorial", id}); }

    std::vector<int> results;
};

TEST_F(Dialogue, TheTypewriterRevealsWholeCharactersOfAnyLength) {
    auto* writer = add(make<Typewriter>(FontSize::Large, 0.05f));
    writer->setString("old");
    writer->write("aЖ한😀");

    // Starts with "old", as write() leaves the former string until the first step. Only changes
    // are added, and the characters take 1, 2, 3 and 4 bytes in UTF-8, so a reveal by bytes would
    // add broken stages.
    std::vector<std::string> stages{writer->getString()};
    while (!writer->isDone()) {
        step();
        if (writer->getString() != stages.back()) stages.push_back(writer->getString());
    }
    EXPECT_THAT(stages, ElementsAre("old", "a", "aЖ", "aЖ한", "aЖ한😀"));

    // An empty text has no character to reveal, yet must still count as done.
    writer->write("");
    wait(0.35f);
    EXPECT_TRUE(writer->isDone());
}

// Above its bar it would lie over the gauges of the hub and of a battle.
TEST_F(Dialogue, TheSpeakersNameStaysOnItsBar) {
    ASSERT_TRUE(show(kTutorialBattle));
    const auto names = findAll("Liora");
    ASSERT_EQ(names.size(), 1u);
    const Rect name = names[0]->getWorldBox();
    const Rect bar = names[0]->getParent()->getWorldBox();
    EXPECT_TRUE(bar.contains(name.origin) && bar.contains({name.maxX(), name.maxY()}))
        << name.minY() << " to " << name.maxY() << " on a bar up to " << bar.maxY();
}

TEST_F(Dialogue, ATapCompletesATextAndTheNextTurnsIt) {
    ASSERT_TRUE(show(kTutorialBattle));
    EXPECT_FALSE(show(kTutorialBattle)) << "it is open already";

    // The first tap only completes row 20; the second turns to row 21, which the wait lets type
    // itself out.
    tap(kAnywhere);
    EXPECT_TRUE(sees(row(20)));
    tap(kAnywhere);
    wait(4);
    EXPECT_TRUE(sees(row(21)));
    tap(kAnywhere);
    EXPECT_FALSE(player().getIsTutorialPop(kTutorialBattle));
    EXPECT_TRUE(player().getBackKeyLock());

    tap(kAnywhere);
    EXPECT_THAT(results, ElementsAre(kBattleTutorialDone));
    EXPECT_TRUE(savedFile()["tutorial_poptype_06"].asBool());
    EXPECT_FALSE(player().getBackKeyLock());
    EXPECT_FALSE(show(kTutorialBattle));
}

TEST_F(Dialogue, TheArrowOnTheLastTextMarksThePageButLeavesItToTheCloseButton) {
    show(kTutorialPost);
    tapOn("skip.png");
    EXPECT_TRUE(sees(row(59)));
    EXPECT_TRUE(player().getIsTutorialPop(kTutorialPost));
    EXPECT_TRUE(player().getBackKeyLock());
    EXPECT_TRUE(results.empty());
    shot("ui_tutorial_close");

    tapOn("Close");
    EXPECT_THAT(results, ElementsAre(1018));
}

TEST_F(Dialogue, ThePlayerIsNamedOnAnyTextButAPagesFirst) {
    constexpr int kSpeakerColumn = 4, kPlayer = 4;
    player().setUserName("Wren");
    // Both rows get the same speaker, so only their place on the page can make the difference.
    for (const int line : {20, 21}) setCell(Table::Tutorial, line, kSpeakerColumn, kPlayer);
    show(kTutorialBattle);
    EXPECT_FALSE(sees("Wren"));
    tap(kAnywhere);
    tap(kAnywhere);
    EXPECT_TRUE(sees("Wren"));
}

TEST_F(Dialogue, EveryTutorialTextIsShownAndKeepsClearOfTheArrow) {
    for (const auto& page : PopupTutorial::pages()) {
        ASSERT_TRUE(show(E_POP_TYPE{page.number}));
        for (int id = page.firstRow; id <= page.lastRow; ++id) {
            tapOn("skip.png");
            const auto labels = findAll(row(id));
            ASSERT_EQ(labels.size(), 1u) << id;
            EXPECT_LT(labels[0]->getWorldBox().maxX(), 230) << id;
            EXPECT_LE(labels[0]->getWorldBox().size.height, 70) << id;
            if (page.number == kTutorialHub && id < 6) shot("ui_tutorial_" + std::to_string(id));
            tap(kAnywhere);
        }
        // Results pile up over the pages, so the last one belongs to the page just ended.
        EXPECT_EQ(results.back(), page.result);
    }
}

TEST_F(Dialogue, TheSampleDialogueCyclesTwelveLooks) {
    Custom_Pop* popup = ui::openPopup(E_POPUPLIST::Text, nullptr);
    Skeleton* figure = nullptr;
    for (const auto& child : popup->getChildren()) {
        if (auto* skeleton = dynamic_cast<Skeleton*>(child.get())) figure = skeleton;
    }
    ASSERT_TRUE(figure);
    wait(6);
    shot("ui_text");

    tapOn("skip.png");
    EXPECT_EQ(figure->getAttachment("mon_01"), "princess_02");
    // One press gave the second look; eleven more make twelve, which leads back to the first.
    for (int press = 0; press < 11; ++press) tapOn("skip.png");
    EXPECT_EQ(figure->getAttachment("mon_01"), "princess_01");

    tapOn("Close");
    EXPECT_EQ(popups().getPopupNowCount(), 0u);
}

}  // namespace
