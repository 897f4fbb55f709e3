#include <gmock/gmock.h>

#include "engine/text/utf8.h"
#include "game/ui/menu_sprite.h"
#include "game/ui/message.h"
#include "game/ui/message_queue.h"
#include "game/ui/popup_manager.h"
#include "game/ui/shake_action.h"
#include "game/ui/text_box.h"
#include "support/ui_fixture.h"

namespace {

using Texts = std::vector<std::string>;

class Elements : public UiFixture {
protected:
    /// The words of the messages on the running scene that can be seen.
    static Texts messagesInSight() {
        Texts words;
        for (const auto& box : scene()->getChildren()) {
            if (!box->isVisible() || !dynamic_cast<const ui::MessageBox*>(box.get())) continue;
            for (const auto& part : box->getChildren()) {
                if (part->describe().kind == Description::Kind::Label) words.push_back(part->describe().text);
            }
        }
        return words;
    }
    /// Each message that shows within that time, once, in turn. None may show beside another.
    static Texts watchMessages(float seconds) {
        Texts seen;
        for (float time = 0; time < seconds; time += kFrame) {
            step();
            const Texts now = messagesInSight();
            EXPECT_LE(now.size(), 1u) << testing::PrintToString(now);
            if (!now.empty() && (seen.empty() || seen.back() != now[0])) seen.push_back(now[0]);
        }
        return seen;
    }
};

TEST_F(Elements, ALabelTakesItsSizeFromTheLanguageAndItsPlaceFromItsParent) {
    player().setLangType(NAMEINFO::kEnglish);
    auto* board = ui::shade({200, 100}).addTo(scene());
    auto* label = ui::label("Title", FontSize::Large).at(ui::topRight(-18, -24)).addTo(board);
    EXPECT_EQ(board->getPosition(), Vec2(135, 240));
    EXPECT_EQ(label->getPosition(), Vec2(182, 76));
    EXPECT_EQ(label->getFontSize(), 8);
    EXPECT_EQ(label->getScaleX(), 0.8f);
    EXPECT_NEAR(ui::label("A rather long name", 9).fit(30).addTo(board)->getBoundingBox().size.width, 30, 0.01);
}

TEST_F(Elements, ALineTooWideForItsRoomIsCutShortRatherThanDrawnNarrowerThanTheSmallestLetters) {
    player().setLangType(NAMEINFO::kEnglish);
    const std::string title =
        "Season reward for the endless road and the mirror ladder, with thanks from the whole team for a season of";
    struct Case {
        std::string words;
        FontSize size;
        /// The start that stays, when the words are cut; empty when they all stay.
        std::string kept;
    };
    constexpr float kRoom = 112;
    const ui::TextSize smallest = FontSize::Tiny;
    for (const Case& c : {Case{"Gold", FontSize::Large, ""},
                          {"Diamonds for the season, with more to come", FontSize::Large, ""},
                          {title, FontSize::Large, "Season reward for the endless road"},
                          {"For you\n" + title, FontSize::Medium, "For you\nSeason reward for the endless road"}}) {
        SCOPED_TRACE(c.words);
        const Label* label = ui::label(c.words, c.size).fit(kRoom).addTo(scene());
        EXPECT_LE(label->getBoundingBox().size.width, kRoom + 0.01f);
        EXPECT_GE(label->getScaleX() * label->getFontSize(), smallest.points * smallest.scaleX - 0.01f);
        if (c.kept.empty()) {
            EXPECT_EQ(label->getString(), c.words);
        } else {
            EXPECT_THAT(label->getString(), testing::StartsWith(c.kept));
            EXPECT_THAT(label->getString(), testing::EndsWith("\u2026"));
            EXPECT_LT(label->getString().size(), c.words.size());
        }
    }
    EXPECT_GT(ui::label("\u2026", FontSize::Large).addTo(scene())->getContentSize().width, 0);
}

TEST_F(Elements, ALineCutShortEndsAfterAWholeCharacterOfAnyLength) {
    constexpr float kRoom = 112;
    struct Case {
        NAMEINFO::E_LANGUAGE language;
        std::string character;
    };
    for (const Case& c : {Case{NAMEINFO::kEnglish, "\u00e9"},
                          {NAMEINFO::kEnglish, "\u20ac"},
                          {NAMEINFO::kKorean, "\uac00"},
                          {NAMEINFO::kEnglish, "\U0001F600"}}) {
        SCOPED_TRACE(c.character);
        player().setLangType(c.language);
        std::string words;
        for (int count = 0; count < 150; ++count) words += c.character;
        const Label* label = ui::label(words, FontSize::Large).fit(kRoom).addTo(scene());
        const std::u32string kept = engine::utf8::decode(label->getString());
        EXPECT_LE(label->getBoundingBox().size.width, kRoom + 0.01f);
        EXPECT_EQ(std::ranges::count(kept, engine::utf8::kReplacement), 0);
        EXPECT_THAT(label->getString(), testing::EndsWith("\u2026"));
        EXPECT_EQ(engine::utf8::encode(kept.substr(0, kept.size() - 1)),
                  std::string(engine::utf8::prefix(words, kept.size() - 1)));
    }
}

TEST_F(Elements, AMessageShowsForItsTimeAndRemovesItself) {
    struct Case {
        const char* form;
        std::function<void()> show;
        float gone;
        int opacityAtFirst;
    };
    const Case cases[] = {
        {"line",
         [] {
             player().setSimplePopup(nullptr, {135, 240}, 200, 40, "Hello", 1.f, 8, 0.5f);
         },
         2.1f, 0},
        {"icon",
         [] {
             player().setSimplePopupGrocery(nullptr, {135, 240}, 150, 30, "stone.png", "Hello", 1, 8, 0.5f);
         },
         2.3f, 0},
        {"no_icon",
         [] {
             player().setSimplePopupAni(nullptr, {135, 240}, 150, 30, "", "Hello", 1, 8, 0);
         },
         1.8f, 0},
        {"titled",
         [] {
             player().setSimplePopup(nullptr, {135, 240}, 200, 40, "Title", "Hello", 1, 9);
         },
         1.6f, 255},
    };
    for (const Case& c : cases) {
        c.show();
        const auto atFirst = findAll("Hello");
        EXPECT_EQ(atFirst.empty() ? 0 : atFirst[0]->getOpacity(), c.opacityAtFirst) << c.form;
        wait(1);
        EXPECT_EQ(findAll("Hello").at(0)->getOpacity(), 255) << c.form;
        wait(c.gone - 1.1f);
        EXPECT_TRUE(sees("Hello")) << c.form;
        wait(0.2f);
        EXPECT_TRUE(scene()->getChildren().empty()) << c.form;
    }
}

TEST_F(Elements, MessagesShowOneAtATimeInTheOrderInWhichTheyFallDue) {
    player().setSimplePopup(nullptr, {135, 240}, 200, 40, "First", 1, 8, 0);
    ui::iconToast(nullptr, "", "Late", {.delay = 0.5f});
    ui::toast(nullptr, "Second");
    ui::titledToast(nullptr, "Title", "Third");
    ui::toast(nullptr, "Far", {.delay = 8});
    ui::toast(nullptr, "Elsewhere", {.at = ui::bottom(0, 40), .box = {200, 15}});
    // First 0 to 1.6 s, Second to 3.2, Third to 4.8, Late to 6.6; Far's delay counts from the call. Nothing stands in
    // the way of the one at the foot of the screen.
    const std::pair<float, Texts> checks[] = {{0.8f, {"First", "Elsewhere"}},
                                              {2.4f, {"Second"}},
                                              {4, {"Title", "Third"}},
                                              {5.7f, {"Late"}},
                                              {7.3f, {}},
                                              {8.8f, {"Far"}}};
    float now = 0;
    for (const auto& [time, words] : checks) {
        wait(time - now);
        now = time;
        EXPECT_EQ(messagesInSight(), words) << time;
    }
    wait(2);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(Elements, OnceIsEnoughAndTheStalestMessageMakesRoom) {
    for (const char* words : {"Shown", "Same", "Same", "Shown", "Other"}) ui::toast(nullptr, words);
    EXPECT_EQ(watchMessages(6), (Texts{"Shown", "Same", "Other"}));

    for (const char* words : {"Shown", "Pushed out", "Second", "Third", "Fourth"}) ui::toast(nullptr, words);
    EXPECT_EQ(watchMessages(9), (Texts{"Shown", "Second", "Third", "Fourth"}));
}

TEST_F(Elements, NewsWaitsWhileAPopupIsInSightAndGoesWhenOneOpens) {
    auto* popup = open<Custom_Pop>();
    ui::toast(nullptr, "News", {.isNews = true});
    wait(3);
    EXPECT_EQ(messagesInSight(), Texts{});
    popup->close();
    step(2);
    EXPECT_EQ(messagesInSight(), Texts{"News"});

    open<Custom_Pop>();
    EXPECT_FALSE(told("News"));
    ui::toast(nullptr, "An answer");
    step();
    EXPECT_EQ(messagesInSight(), Texts{"An answer"});
}

// A message on a popup that opens takes its place among the words as they stand once the board is open: measured while
// the board popped open, at half its size, they let the message settle over them. So does one sent to the hub while
// the popup is in front of it, as the guild's answer to a check-in over its members' page.
TEST_F(Elements, AMessageOnAnOpeningPopupStandsClearOfItsWordsOnceItIsOpen) {
    for (size_t panel = 0; panel < C_POPUP_MGR::kHubPanelCount; ++panel) open<Custom_Pop>()->hide();
    for (const bool onHub : {false, true}) {
        SCOPED_TRACE(onHub ? "sent to the hub" : "on the popup");
        auto* popup = open<Custom_Pop>();
        auto* board = ui::shade({236, 166}).addTo(popup);
        const std::vector<Label*> words{ui::label("Title", FontSize::Large).at(ui::top(0, -15)).addTo(board),
                                        ui::label("The middle of the board", FontSize::Large).addTo(board),
                                        ui::label("Its foot", FontSize::Large).at(ui::bottom(0, 15)).addTo(board)};
        ui::animateOpening(board);
        Node* layer = onHub ? static_cast<Node*>(scene()) : popup;
        ui::toast(layer, "Your bag is full.");
        wait(0.5f);
        const auto* box = dynamic_cast<const ui::MessageBox*>(layer->getChildren().back().get());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        for (const Label* label : words) {
            EXPECT_FALSE(box->getWorldBox().intersects(label->getWorldBox())) << label->getString();
        }
        popup->close();
        wait(2);
    }
}

// A board fades in as it pops open with all on it, however deep: a button's title, the labels of a group, a dimmed
// picture and the word on it. None may be drawn stronger than the panel while the panel still lets the screen beneath
// show through; once open, each is drawn as on a board that never popped open, the dimmed picture dimmed.
TEST_F(Elements, ABoardFadesInWithAllOnItAndOnceOpenLooksAsIfItHadNotPopped) {
    auto* popup = open<Custom_Pop>();
    const auto build = [popup] {
        Sprite* board = ui::sprite("popup_small_a.png").addTo(popup);
        ui::button(ui::kYesButton).caption("Sell").at(ui::bottom(-30, 26)).addTo(board);
        Node* stats = ui::place(Node::create()).at(ui::centre()).addTo(board);
        ui::label("Attack", FontSize::Medium).at({-40, 0}).addTo(stats);
        ui::label("Defence", FontSize::Medium).at({40, 0}).addTo(stats);
        Sprite* dimmed = ui::sprite("stone.png").opacity(100).at(ui::top(0, -40)).addTo(board);
        ui::label("Locked", FontSize::Small).addTo(dimmed);
        return board;
    };

    Sprite* board = build();
    ui::animateOpening(board);
    int frames = 0;
    for (; board->isActionRunning(ui::kOpeningAction); ++frames, step()) {
        ASSERT_LT(frames, 10) << "the board never stopped opening";
        for (const engine::Vertex& corner : drawnBy(*board))
            ASSERT_LE(corner.color.a, board->getOpacity()) << "frame " << frames;
    }
    EXPECT_GT(frames, 1) << "the board did not pop open";

    // Its letters are drawn at rest from the frame after the one that ended the zoom.
    step();
    const std::vector<engine::Vertex> open = drawnBy(*board);
    const std::vector<engine::Vertex> unpopped = drawnBy(*build());
    ASSERT_EQ(open.size(), unpopped.size());
    for (size_t i = 0; i < open.size(); ++i) {
        EXPECT_EQ(open[i].color, unpopped[i].color) << i;
        EXPECT_EQ(open[i].position, unpopped[i].position) << i;
    }
}

// A hub's panel is full of rows down to just above its foot, which the tabs drawn after it cover, as the shop's goods
// are. A refusal on it has no room clear of the rows: it stands where it was asked, over them, and not at the foot,
// under the tabs, where the player would see only its top edge.
TEST_F(Elements, AMessageOnAPanelStandsClearOfTheTabsOverIt) {
    auto* hub = ui::place(Layer::create()).addTo(scene());
    auto* panels = ui::place(Layer::create()).z(-2).addTo(hub);
    auto* tabs = ui::place(Layer::create()).z(-1).addTo(hub);
    auto* tab = ui::shade({270, 48}).at(ui::bottom(0, 24)).addTo(tabs);
    auto* panel = make<Custom_Pop>();
    panel->init();
    panel->showAsPanel(panels);
    for (float y = 70; y < 470; y += 25) {
        ui::label("A row's words", FontSize::Large).at(ui::bottom(0, y)).addTo(panel);
    }
    ui::toast(panel, "You have no VIP potion.", {.box = {200, 50}, .stay = 2});
    wait(0.5f);
    const auto* box = dynamic_cast<const ui::MessageBox*>(panel->getChildren().back().get());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    EXPECT_FALSE(box->getWorldBox().intersects(tab->getWorldBox()));
    EXPECT_EQ(box->getWorldBox().centre().y, 240);
}

/// A small board that pops open with its title, its field's caption and its button, as a guild's notice does.
class Notice : public Custom_Pop {
protected:
    void onInit() override {
        auto* board = ui::shade({236, 166}).addTo(this);
        ui::label("Guild Notice", FontSize::Large).at(ui::top(0, -15)).addTo(board);
        ui::label("The guild's new notice", FontSize::Large).at(ui::centre(0, 30)).addTo(board);
        ui::label("Yes", FontSize::Large).at(ui::bottom(0, 40)).addTo(board);
        ui::animateOpening(board);
    }
};

// A message shown before a popup comes in sight beneath it is drawn over that popup, as the guild boss's clear told on
// the hub while the guild's hub comes back over it; and it moves clear of that popup's words once it has opened, as
// the guild mark's change must when the notice's board opens over the guild's hub, where it would hide its button.
TEST_F(Elements, AMessageStandsOverAPopupThatComesAfterItClearOfItsWords) {
    for (size_t panel = 0; panel < C_POPUP_MGR::kHubPanelCount; ++panel) open<Custom_Pop>()->hide();
    struct Case {
        const char* name;
        bool messageOnPopup;
        bool noticeOnPopup;
    };
    for (const Case& c : {Case{"both on the hub", false, false}, Case{"both on a popup", true, true},
                          Case{"the notice on a popup beneath the hub's message", false, true}}) {
        SCOPED_TRACE(c.name);
        Custom_Pop* under = open<Custom_Pop>();
        ui::toast(c.messageOnPopup ? static_cast<Node*>(under) : scene(), "The guild mark has been changed.",
                  {.at = ui::centre(0, -42), .stay = 2});
        step();
        Custom_Pop* notice = open<Notice>(c.noticeOnPopup ? under : nullptr);
        const auto* box = dynamic_cast<const ui::MessageBox*>(
            (c.messageOnPopup ? static_cast<Node*>(under) : scene())->getChildren().back().get());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        if (c.messageOnPopup == c.noticeOnPopup) {
            // In the order in which they are drawn.
            const auto& drawn = notice->getParent()->getChildren();
            EXPECT_LT(std::ranges::find(drawn, notice, [](const auto& child) { return child.get(); }),
                      std::ranges::find(drawn, box, [](const auto& child) { return child.get(); }));
        }
        std::vector<Rect> words;
        const std::function<void(const Node&)> collect = [&](const Node& node) {
            for (const auto& child : node.getChildren()) {
                if (child->describe().kind == Description::Kind::Label) words.push_back(child->getWorldBox());
                collect(*child);
            }
        };
        collect(*notice);
        ASSERT_EQ(words.size(), 3u);
        for (const Rect& word : words) EXPECT_FALSE(box->getWorldBox().intersects(word));
        notice->close();
        under->close();
        wait(3);
    }
}

// What lies beneath a message changes while it shows, as the guild's members come in under the answer that there is no
// ranking yet: it moves clear of the words that came, where there is room, and never over another message that shows,
// such as one that asked for the same place and had moved clear of words that have gone since.
TEST_F(Elements, AMessageMovesClearOfWordsThatComeBeneathItWhileItShows) {
    for (size_t panel = 0; panel < C_POPUP_MGR::kHubPanelCount; ++panel) open<Custom_Pop>()->hide();
    auto* popup = open<Custom_Pop>();
    auto* words = ui::label("StormKin\nLv.07\nMembers 10/10\nFree join\nOpen", FontSize::Large).addTo(popup);
    ui::toast(popup, "The guild is full.", {.stay = 2});
    wait(0.3f);
    words->removeFromParent();
    ui::toast(popup, "There is no guild ranking yet.", {.stay = 2});
    wait(0.3f);
    const auto* row = ui::label("View", FontSize::Large).addTo(popup);
    wait(0.3f);
    std::vector<const Node*> boxes;
    for (const auto& child : popup->getChildren()) {
        if (dynamic_cast<const ui::MessageBox*>(child.get())) boxes.push_back(child.get());
    }
    ASSERT_EQ(boxes.size(), 2u);
    ASSERT_TRUE(boxes[0]->isVisible() && boxes[1]->isVisible());
    for (const Node* box : boxes) EXPECT_FALSE(box->getWorldBox().intersects(row->getWorldBox()));
    EXPECT_FALSE(boxes[0]->getWorldBox().intersects(boxes[1]->getWorldBox()));
}

TEST_F(Elements, ACoveredSceneKeepsOneOfEachMessageForLater) {
    Node* covered = scene();
    ui::toast(covered, "Cut short", {.stay = 3});
    wait(0.5f);
    director().pushScene(Scene::create());
    step();
    ui::toast(nullptr, "Meanwhile");
    step();
    EXPECT_EQ(messagesInSight(), Texts{"Meanwhile"});
    for (const char* words : {"Hello", "Goodbye", "Hello", "Hello"}) {
        player().setSimplePopup(covered, {135, 240}, 200, 40, words, 1.f, 8, 0.f);
        wait(0.5f);
    }
    director().popScene();
    EXPECT_EQ(watchMessages(5), (Texts{"Hello", "Goodbye"}));
    EXPECT_TRUE(covered->getChildren().empty());
}

TEST_F(Elements, AGainPulsesTheIconWhileThereIsOne) {
    auto* icon = ui::sprite("popup_top_gold.png").addTo(scene());
    player().setGoldSprite(icon);
    player().addGold(1, true);
    wait(0.1f);
    EXPECT_GT(icon->getScale(), 1.1f);
    wait(0.1f);
    EXPECT_EQ(icon->getScale(), 1);

    icon->removeFromParent();
    step();
    player().addGold(1, true);
    EXPECT_EQ(player().getGold(), 2);
}

TEST_F(Elements, AButtonHasAtMostOneBadge) {
    auto* button = ui::button("button_short_on.png").addTo(scene());
    EXPECT_FALSE(button->getIsNotify());
    button->setIsNotify(true);
    button->setIsNotify(true);
    EXPECT_EQ(findAll("main_noti.png").size(), 1u);
    button->setIsNotify(false);
    EXPECT_FALSE(button->getIsNotify());
}

TEST_F(Elements, ANewLineRestartsTheSpeechBoxsTime) {
    auto* box = add(C_TEXTBOX::create());
    box->setTextboxBg(Sprite::create("main_top_character_decor_01.png"));
    box->setTextbox("One", 7, 1);
    wait(0.9f);
    box->setTextbox("Two", 7, 1);
    wait(1);
    EXPECT_TRUE(sees("Two"));
    wait(0.2f);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(Elements, AShakenNodeEndsWhereItBegan) {
    const Vec2 home{10, 20};
    auto* node = ui::place(Node::create()).at(home).addTo(scene());

    node->runAction(ShakeAction::actionWithDuration(0.5f, 4, 0));
    step(5);
    EXPECT_NE(node->getPositionX(), home.x);
    EXPECT_NEAR(node->getPositionX(), home.x, 4);
    EXPECT_EQ(node->getPositionY(), home.y);
    node->stopAllActions();
    step();
    EXPECT_EQ(node->getPosition(), home);

    node->runAction(ShakeAction::actionWithDuration(0.5f, 4));
    step(5);
    node->runAction(ShakeAction::actionWithDuration(0.5f, 4));
    wait(1);
    EXPECT_LT(node->getPosition().distance(home), 0.001f) << "two shakes at once";
}

TEST_F(Elements, AMenuSpriteReturnsToItsOwnScaleHoweverFastItIsTapped) {
    int taps = 0;
    auto* item = ui::place(make<CustomMenuSprite>("button_short_on.png", [&] { ++taps; }))
                     .scale(2)
                     .at(ui::centre())
                     .addTo(scene());
    input().touchBegan({135, 240});
    wait(0.6f);
    EXPECT_FLOAT_EQ(item->getScale(), 2.2f);
    input().touchEnded({135, 240});
    tap({135, 240});
    wait(0.6f);
    EXPECT_FLOAT_EQ(item->getScale(), 2);
    EXPECT_EQ(taps, 2);
}

}  // namespace
