#include "game/ui/menu_sprite.h"
#include "game/ui/message.h"
#include "game/ui/shake_action.h"
#include "game/ui/text_box.h"
#include "support/ui_fixture.h"

namespace {

using Elements = UiFixture;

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
        EXPECT_EQ(findAll("Hello").at(0)->getOpacity(), c.opacityAtFirst) << c.form;
        wait(1);
        EXPECT_EQ(findAll("Hello").at(0)->getOpacity(), 255) << c.form;
        wait(c.gone - 1.1f);
        EXPECT_TRUE(sees("Hello")) << c.form;
        wait(0.2f);
        EXPECT_TRUE(scene()->getChildren().empty()) << c.form;
    }
}

TEST_F(Elements, ACoveredSceneKeepsOneOfEachMessageForLater) {
    Node* covered = scene();
    director().pushScene(Scene::create());
    step();
    for (const char* words : {"Hello", "Goodbye", "Hello", "Hello"}) {
        player().setSimplePopup(covered, {135, 240}, 200, 40, words, 1.f, 8, 0.f);
        wait(5);
    }
    director().popScene();
    wait(0.5f);
    EXPECT_EQ(findAll("Hello").size(), 1u);
    EXPECT_EQ(findAll("Goodbye").size(), 1u);
    wait(2);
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
