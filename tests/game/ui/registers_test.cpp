/*
 * Checks the registers that map numbers to popups and to scenes: what is listed, what can be made
 * from a number, and which number the scene in sight belongs to. Each test registers its own
 * makers, uses them, and then registers empty ones to take the numbers out again.
 */
#include <gmock/gmock.h>

#include "game/ui/scenes.h"
#include "support/ui_fixture.h"

namespace {

using testing::Contains;
using testing::Not;

using Registers = UiFixture;

// A type of its own, so that the cast below proves that the registered class was made and not a
// plain popup.
struct Marked final : Custom_Pop {};

TEST_F(Registers, APopupIsMadeUnopenedForThoseWhoListThem) {
    ui::registerPopup<Marked>(E_POPUPLIST::Unused4);
    EXPECT_THAT(ui::registeredPopups(), Contains(E_POPUPLIST::Unused4));

    const Weak<Custom_Pop> made = ui::makeUnopened(E_POPUPLIST::Unused4);
    ASSERT_TRUE(made);
    EXPECT_NE(dynamic_cast<Marked*>(made.get()), nullptr);
    EXPECT_EQ(popups().getPopupNowCount(), 0u);
    EXPECT_FALSE(made->getParent());
    step();
    EXPECT_FALSE(made) << "nothing holds it past its frame";

    ui::registerPopupFactory(E_POPUPLIST::Unused4, {});
    EXPECT_THAT(ui::registeredPopups(), Not(Contains(E_POPUPLIST::Unused4)));
    EXPECT_EQ(ui::makeUnopened(E_POPUPLIST::Unused4), nullptr);
}

TEST_F(Registers, TheSceneInSightIsKnownByItsNumberEvenAsItFadesIntoAnotherOfTheSame) {
    // Both numbers make plain scenes, so only the number can tell them apart, not the type.
    ui::registerScene(SceneId::Episode, Scene::create);
    ui::registerScene(SceneId::Intro, Scene::create);
    EXPECT_THAT(ui::registeredScenes(), Contains(SceneId::Episode));

    ui::replaceScene(SceneId::Episode);
    step();
    EXPECT_EQ(ui::shownSceneId(), SceneId::Episode);

    // As a battle that is fought again replaces itself.
    ui::replaceScene(SceneId::Episode, {.seconds = 1});
    step();
    const Scene* outgoing = director().shownScene();
    EXPECT_EQ(ui::shownSceneId(), SceneId::Episode);
    wait(0.7f);
    EXPECT_NE(director().shownScene(), outgoing);
    EXPECT_EQ(ui::shownSceneId(), SceneId::Episode);

    ui::replaceScene(SceneId::Intro);
    step();
    EXPECT_EQ(ui::shownSceneId(), SceneId::Intro);

    director().replaceScene(Scene::create());
    step();
    EXPECT_EQ(ui::shownSceneId(), std::nullopt) << "a scene that no number made";

    ui::registerScene(SceneId::Episode, {});
    ui::registerScene(SceneId::Intro, {});
    EXPECT_THAT(ui::registeredScenes(), Not(Contains(SceneId::Episode)));
}

}  // namespace
