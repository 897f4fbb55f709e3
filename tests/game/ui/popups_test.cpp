/*
 * Checks the life of a popup: how it takes touches, waits for its pictures, queues behind others,
 * holds the back key and leaves the manager's stack. The tests open popups through the manager or
 * through the ui functions, step frames, and then compare the stack, the back key lock and what is
 * visible. A second fixture puts a pretend window behind the texture cache, so a test decides when
 * pictures count as missing. Popup numbers are registered for one test at a time and cleared
 * afterwards, because other tests use the same numbers.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/render/texture_cache.h"

#include "game/player/data_manager.h"
#include "game/ui/dialog.h"
#include "game/ui/message.h"
#include "game/ui/turns.h"
#include "game/ui/wait_popup.h"
#include "support/ui_fixture.h"

namespace {

using testing::ElementsAre;

class Popups : public UiFixture {
protected:
    // Must run before a test opens its own popups, since the tests count on the panels being the
    // first kHubPanelCount entries of the stack.
    static void addHubPanels() {
        for (size_t panel = 0; panel < C_POPUP_MGR::kHubPanelCount; ++panel) open<Custom_Pop>()->hide();
    }
};

TEST_F(Popups, APopupTakesEveryTouchUntilItIsClosed) {
    int taps = 0;
    auto* screen = add(Layer::create());
    screen->setTouchEnabled(true);
    ui::button("button_short_on.png").at({40, 40}).onTap([&] { ++taps; }).addTo(screen);

    auto* popup = open<Custom_Pop>(screen);
    tap({40, 40});
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(screen->isTouchEnabled());

    popup->close();
    tap({40, 40});
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(screen->isTouchEnabled());
}

TEST_F(Popups, BothCallbacksRunInOrderThoughTheFirstDeletesThePopup) {
    std::vector<int> heard;
    // Built by the manager but not yet on stage: buttons and callbacks are set first, and
    // showPopup comes last.
    PopupOk* box = popups().createPopup(E_POPUPLIST::Ok, nullptr, Sprite::create("popup_small_b.png"));
    box->addButton("button_short_on.png", {0, -58}, "Go", 42);
    box->setCallBackFunc([&](Custom_Pop* popup) {
        heard.push_back(-1);
        popups().deletePopup(popup);
    });
    box->setCallBackFunc2([&](Custom_Pop*, int result) { heard.push_back(result); });
    box->showPopup(nullptr);
    const Weak<Node> alive = box;

    // A touch that begins on the button but ends away from it is no press, so the result stays 0.
    input().touchBegan(placeOf("Go"));
    input().touchMoved({5, 5});
    input().touchEnded({5, 5});
    EXPECT_EQ(box->getResult(), 0);

    tapOn("Go");
    // The -1 comes from the first callback and 42 is the number given to the button. The second
    // callback still receives it although the first has already deleted the popup.
    EXPECT_THAT(heard, ElementsAre(-1, 42));
    EXPECT_FALSE(alive);
}

/// A board, as any popup shows.
class Board : public Custom_Pop {
protected:
    void onInit() override { ui::sprite("popup_small_b.png").at({135, 240}).addTo(this); }
};

/// The window's painter still lacks a popup's board: it is decoded on another thread and uploaded over some frames.
class PopupsInAWindow : public Popups {
protected:
    PopupsInAWindow() {
        // Stands in for the window's painter. `take` notes which copy was handed over and drops
        // the image, and `holds` answers from those notes, so clearing `held` makes every picture
        // missing again.
        textures().setDrawer({.holds =
                                  [this](const Texture& texture, const Copy& copy) {
                                      return held.contains({&texture, copy.grey});
                                  },
                              .take =
                                  [this](Texture& texture, const Copy& copy, Image) {
                                      held.insert({&texture, copy.grey});
                                  }});
        ui::registerPopup<Board>(E_POPUPLIST::Unused4);
    }
    ~PopupsInAWindow() override {
        // An empty factory takes the number out of the register. The drawer goes too, because its
        // functions point to this fixture and must not outlive it.
        ui::registerPopupFactory(E_POPUPLIST::Unused4, {});
        textures().setDrawer({});
    }

    /// Until the window holds a picture and a frame after it.
    void untilHeld() {
        // The decoding takes its own time, frames or none.
        for (int frame = 0; frame < 5000 && held.empty(); ++frame) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The popup comes on stage in the frame after its last picture has been taken, so one more
        // step is needed before looking.
        step();
    }

    /// By texture, and whether the copy is the grey one.
    std::set<std::pair<const Texture*, bool>> held;
};

TEST_F(PopupsInAWindow, APopupComesOnStageOnceTheWindowHoldsItsPicturesAndTheScreenBeneathTakesNoTouchMeanwhile) {
    int taps = 0;
    auto* screen = add(Layer::create());
    ui::button("button_short_on.png").at({40, 40}).onTap([&] { ++taps; }).addTo(screen);

    Custom_Pop* board = ui::openPopup(E_POPUPLIST::Unused4, screen);
    // The popup is returned at once, before it is on stage, so a caller can already set it up or
    // close it.
    EXPECT_FALSE(board->isRunning());
    tap({40, 40});
    EXPECT_EQ(taps, 0) << "a second tap while it waits opens nothing more";
    EXPECT_TRUE(player().isBackKeyHeld()) << "nor does the back key reach the screen beneath";
    untilHeld();
    EXPECT_TRUE(board->isRunning());
    EXPECT_FALSE(player().isBackKeyHeld());
    tap({40, 40});
    // Now it is the popup itself that takes the touch, no longer the wait for it.
    EXPECT_EQ(taps, 0);
    board->close();
    tap({40, 40});
    EXPECT_EQ(taps, 1);

    // Closed while it waits, it never comes, and the screen takes its touches again.
    held.clear();
    Custom_Pop* waiting = ui::openPopup(E_POPUPLIST::Unused4, screen);
    const Weak<Node> closed = waiting;
    ASSERT_EQ(waiting->getParent(), nullptr) << "it waits";
    waiting->close();
    EXPECT_FALSE(player().isBackKeyHeld());
    // Goes on until the picture has arrived, so that a closed popup which still came on stage with
    // it would be caught here.
    untilHeld();
    EXPECT_FALSE(closed);
    tap({40, 40});
    EXPECT_EQ(taps, 2);

    // A hub's panel is hidden at once, so it does not wait for what it does not draw.
    held.clear();
    Custom_Pop* panel = popups().createPopup(E_POPUPLIST::Unused4);
    panel->showAsPanel(screen);
    EXPECT_TRUE(panel->isRunning());
    // Still empty, which proves that the panel came on stage without any picture having been
    // taken.
    EXPECT_TRUE(held.empty());
}

/// A board that shows its picture in grey alone, as a locked cell does.
class GreyBoard : public Custom_Pop {
protected:
    void onInit() override { ui::sprite("popup_small_b.png").at({135, 240}).addTo(this)->setGrey(true); }
};

/// The window would decode a grey copy in the frame that first draws it, so a popup waits for it as for any other
/// picture; and for that copy alone, not for the picture in colours that it never draws.
TEST_F(PopupsInAWindow, APopupWaitsForTheGreyCopyOfAPictureThatItShowsInGreyAlone) {
    // Replaces Board under the same number for this test. The fixture's destructor clears the
    // number again, whichever class holds it.
    ui::registerPopup<GreyBoard>(E_POPUPLIST::Unused4);
    Custom_Pop* board = ui::openPopup(E_POPUPLIST::Unused4, nullptr);
    EXPECT_FALSE(board->isRunning());
    untilHeld();
    EXPECT_TRUE(board->isRunning());
    // One entry alone: had the copy in colours been asked for as well, there would be two for the
    // same texture.
    ASSERT_EQ(held.size(), 1u);
    EXPECT_TRUE(held.begin()->second) << "in grey";
}

/// A hub's panel comes back in sight as a popup comes on stage; and while either waits, it is open to whatever asks,
/// as the news does, which would show over the hub and be taken away as the popup came.
TEST_F(PopupsInAWindow, APopupOrPanelThatWaitsForItsPicturesIsOpenMeanwhile) {
    auto* screen = add(Layer::create());
    Custom_Pop* panel = popups().createPopup(E_POPUPLIST::Unused4);
    panel->showAsPanel(screen);
    panel->hide();
    for (const bool isPanel : {false, true}) {
        SCOPED_TRACE(isPanel ? "a panel" : "a popup");
        held.clear();
        Custom_Pop* waiting = panel;
        // Both arms of a conditional must be void when one of them is, hence the cast around the
        // assignment.
        isPanel ? panel->reveal() : void(waiting = ui::openPopup(E_POPUPLIST::Unused4, screen));
        // The two wait differently: the popup is not running yet, while the panel has been running
        // since showAsPanel and is only out of sight. Either half being false counts as waiting.
        EXPECT_FALSE(waiting->isRunning() && waiting->isVisibleInTree()) << "it waits";
        EXPECT_TRUE(popups().isAnyInSight());
        EXPECT_TRUE(player().isBackKeyHeld());
        // Asked for during the wait, the news is held back until nothing is in sight, and it is
        // not lost: it shows within two frames of the popup or panel going.
        ui::toast(nullptr, "News", {.isNews = true});
        untilHeld();
        EXPECT_TRUE(waiting->isRunning() && waiting->isVisibleInTree());
        wait(0.5f);
        EXPECT_FALSE(sees("News"));
        isPanel ? panel->hide() : waiting->close();
        EXPECT_FALSE(popups().isAnyInSight());
        step(2);
        EXPECT_TRUE(sees("News")) << "once it has gone";
        // Lets the news run out, or the second pass would find the first pass's words still on
        // screen.
        wait(5);
    }
}

TEST_F(Popups, TheHubsPanelsAreNeverTheLastPopup) {
    addHubPanels();
    EXPECT_EQ(popups().getLastPopup(), nullptr);

    open<Custom_Pop>();
    Custom_Pop* newest = open<Custom_Pop>();
    EXPECT_EQ(popups().getLastPopup(), newest);

    // Unlike ui::openPopup, the manager keeps an entry for a number that has no class, and that
    // null is counted. Code that walks the stack therefore has to expect nulls.
    EXPECT_EQ(popups().createPopup(E_POPUPLIST::Unused64), nullptr);
    popups().resetPopup();
    EXPECT_EQ(popups().getPopupNowCount(), 7u) << "the panels, and the null of a number without a class";

    // Takes everything, the hub's panels and the null entry included, whereas resetPopup leaves
    // those behind.
    popups().deleteAll();
    EXPECT_EQ(popups().getPopupNowCount(), 0u);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(Popups, OpeningAnUnregisteredNumberLeavesNoTrace) {
    // The null is returned without reaching the stack, so the count stays 0.
    EXPECT_EQ(ui::openPopup(E_POPUPLIST::Unused5, nullptr), nullptr);
    EXPECT_EQ(popups().getPopupNowCount(), 0u);
}

TEST_F(Popups, APopupThatDiesWithItsParentLeavesTheStackAndTheLock) {
    auto* parent = open<Custom_Pop>();
    auto* child = open<Custom_Pop>(parent);
    child->lockBackKey();
    popups().setCheckPopup(parent);

    // The check popup and the lock are given up at once, even by a child that was never closed
    // itself. The count is looked at only after a frame.
    parent->close();
    EXPECT_EQ(popups().getCheckPopup(), nullptr);
    EXPECT_FALSE(player().getBackKeyLock());
    step();
    EXPECT_EQ(popups().getPopupNowCount(), 0u);
}

TEST_F(Popups, PopupsOpenedInTurnWaitUntilThoseBeforeThemHaveClosed) {
    ui::registerPopup<Custom_Pop>(E_POPUPLIST::Unused5);
    addHubPanels();
    constexpr size_t kPanels = C_POPUP_MGR::kHubPanelCount;
    auto* screen = add(Layer::create());
    auto* goneSoon = add(Layer::create());
    // Three requests, of which only the first opens. The second hangs on a parent that is removed
    // before its turn, so the third follows the first directly.
    for (Node* parent : {screen, goneSoon, screen}) ui::openInTurn(E_POPUPLIST::Unused5, parent);
    EXPECT_EQ(popups().getPopupNowCount(), kPanels + 1);
    Custom_Pop* first = popups().getLastPopup();

    goneSoon->removeFromParent();
    step();
    // Losing a waiting request must not disturb the popup that is showing.
    EXPECT_EQ(popups().getLastPopup(), first);
    first->close();
    step();
    ASSERT_EQ(popups().getPopupNowCount(), kPanels + 1) << "the one whose parent has gone is dropped";
    EXPECT_EQ(popups().getLastPopup()->getParent(), screen);
    popups().getLastPopup()->close();
    step();
    EXPECT_EQ(popups().getLastPopup(), nullptr);
    // Other tests rely on this number having no class.
    ui::registerPopupFactory(E_POPUPLIST::Unused5, {});
}

TEST_F(Popups, ANoticeThatArrivesAgainWhileItShowsOrWaitsIsNotQueuedTwice) {
    // A lost connection and a maintenance notice may come back together, and each more than once.
    for (const E_POPUPLIST id : {E_POPUPLIST::Unused5, E_POPUPLIST::Unused35}) ui::registerPopup<Custom_Pop>(id);
    addHubPanels();
    constexpr size_t kPanels = C_POPUP_MGR::kHubPanelCount;
    auto* screen = add(Layer::create());
    for (const E_POPUPLIST id :
         {E_POPUPLIST::Unused5, E_POPUPLIST::Unused35, E_POPUPLIST::Unused5, E_POPUPLIST::Unused35}) {
        ui::openOnceInTurn(id, screen);
    }
    ASSERT_EQ(popups().getPopupNowCount(), kPanels + 1) << "the second notice waits instead of opening over the first";
    popups().getLastPopup()->close();
    step();
    ASSERT_EQ(popups().getPopupNowCount(), kPanels + 1);
    popups().getLastPopup()->close();
    step();
    EXPECT_EQ(popups().getPopupNowCount(), kPanels) << "neither notice came a second time";

    ui::openOnceInTurn(E_POPUPLIST::Unused5, screen);
    EXPECT_EQ(popups().getPopupNowCount(), kPanels + 1) << "one that has closed may come again";
    popups().getLastPopup()->close();
    step();
    for (const E_POPUPLIST id : {E_POPUPLIST::Unused5, E_POPUPLIST::Unused35}) ui::registerPopupFactory(id, {});
}

TEST_F(Popups, TheBackKeyIsLockedWhileAnyHolderIsOnStage) {
    auto* first = open<Custom_Pop>();
    auto* second = open<Custom_Pop>();
    first->lockBackKey();
    second->lockBackKey();
    second->close();
    // The first popup still holds the lock, so closing one holder must not free it for the others.
    EXPECT_TRUE(player().getBackKeyLock());

    // A pushed scene takes the first popup off stage without closing it. The lock is freed while
    // the popup is away and taken again when it returns, with no further call to lockBackKey.
    director().pushScene(Scene::create());
    step();
    EXPECT_FALSE(player().getBackKeyLock());
    director().popScene();
    step();
    EXPECT_TRUE(player().getBackKeyLock());
}

TEST_F(Popups, AConfirmationActsOnlyOnYes) {
    int bought = 0;
    // Either answer closes the box. Cancel comes first, so `bought` is still 0 at the start of
    // both passes.
    for (const char* answer : {"Cancel", "Buy"}) {
        ui::confirm(nullptr,
                    {.title = "Ember Fox", .message = "Buy this pet\nfor 500 diamonds?", .note = "There is no refund."},
                    "Buy", "Cancel", [&] { ++bought; });
        shot("ui_confirm");
        EXPECT_EQ(bought, 0);
        tapOn(answer);
        EXPECT_EQ(popups().getPopupNowCount(), 0u);
    }
    EXPECT_EQ(bought, 1);
}

TEST_F(Popups, TheBusyBoxClosesItselfWithTheOutcome) {
    struct Case {
        float replyAfter;
        bool answered;
        const char* outcome;
    };
    // The first request is answered after 1 second. The second never is, and the box gives up on
    // its own by 5 seconds, which is 4.85 plus the 0.15 waited below.
    for (const Case& c : {Case{1, true, "Success"}, Case{4.85f, false, "Fail"}}) {
        bool done = false;
        open<PopupLoading>(nullptr, [&done] { return done; });
        EXPECT_TRUE(sees("Loading"));
        shot("ui_loading");
        wait(c.replyAfter);
        done = c.answered;
        wait(0.15f);
        EXPECT_TRUE(sees(c.outcome)) << c.outcome;
        // The outcome stays up for a moment, and the back key remains locked until the box has
        // closed.
        EXPECT_TRUE(player().getBackKeyLock());
        wait(0.7f);
        EXPECT_EQ(popups().getPopupNowCount(), 0u);
        EXPECT_FALSE(player().getBackKeyLock());
    }
}

TEST_F(Popups, TheBusyBoxGoesAtOnceWhenItsRequestFails) {
    bool failed = false;
    open<PopupLoading>(
        nullptr, [] { return false; }, [&failed] { return failed; });
    wait(1);
    failed = true;
    // The same 0.15 seconds in which an answered box has only begun to show its outcome. A failed
    // one is already gone by then and has freed the back key.
    wait(0.15f);
    EXPECT_EQ(popups().getPopupNowCount(), 0u);
    EXPECT_FALSE(player().getBackKeyLock());
}

TEST_F(Popups, ANoticeThatEndsTheGameSavesFirst) {
    struct Case {
        E_POPUPLIST id;
        bool ends;
    };
    double gold = 0;
    // The order matters. The first notice does not end the game, so the file still has no gold;
    // the next two must find 14 and then 21 saved. With an ending notice in front, the 0 expected
    // for the other would be wrong.
    for (const Case& c : {Case{E_POPUPLIST::NeedUpdate, false}, Case{E_POPUPLIST::ConnectError, true},
                          Case{E_POPUPLIST::ServerCheck, true}}) {
        player().addGold(7, false);
        gold += 7;
        ui::openPopup(c.id, nullptr);
        wait(0.2f);
        shot("ui_notice_" + std::to_string(static_cast<int>(c.id)));
        EXPECT_TRUE(player().getBackKeyLock());

        tapOn("button_long_on.png");
        EXPECT_EQ(director().hasEnded(), c.ends);
        EXPECT_EQ(savedFile()["gold"].asReal(), c.ends ? gold : 0);

        // The game may have ended in this pass, so the director starts afresh with a new scene for
        // the next notice.
        director().reset();
        director().pushScene(Scene::create());
        step();
    }
}

TEST_F(Popups, TheTenthHiddenTapPassesTheMaintenanceNotice) {
    player().setIsVersionPopup(true);
    ui::openPopup(E_POPUPLIST::ServerCheck, nullptr);
    for (int taps = 0; taps < 10; ++taps) {
        // Asked before each of the ten taps, so nine are shown not to be enough.
        EXPECT_TRUE(player().getBackKeyLock());
        tap({10, 468});
    }
    EXPECT_EQ(popups().getPopupNowCount(), 0u);
    EXPECT_FALSE(player().getBackKeyLock());
    EXPECT_FALSE(player().getIsVersionPopup());
}

}  // namespace
