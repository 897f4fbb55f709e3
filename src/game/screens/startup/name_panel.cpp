/*
 * Asks for a name under the guide's words and opens the account with it. insertName() sends the
 * name to the server, and checkServer() then looks every 0.1 seconds for the verdict. Once the
 * name has passed, it is registered and the game goes on to the loading scene.
 */
#include "game/screens/startup/name_panel.h"

#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/account/name_form.h"
#include "game/ui/frames.h"
#include "game/ui/popup_manager.h"
#include "game/ui/scenes.h"

namespace {

constexpr TextId kGuide{"tutorial", 1};
constexpr TextId kQuestion{"tutorial", 2};

}  // namespace

void NamePanel::onInit() {
    auto* board = ui::addSmallFrame(this, {.title = "Your Name", .at = ui::centre(0, 90), .cross = std::nullopt});
    addNameForm(board, [this](const std::string& name) { insertName(name); });
    addGuide();
}

void NamePanel::addGuide() {
    buildStage({});
    figure_->setAttachment("tutorial", "npc_01");
    figure_->setAnimation(0, "tutorial", true);
    name_->setString(text(kGuide));
    words_->write(text(kQuestion));
}

void NamePanel::insertName(const std::string& name) {
    if (name.empty()) return;
    // Kept because the verdict comes after this call has returned, and the name is registered only
    // then.
    askedName_ = name;
    gameServer().onPostNameCheck(this, name);
    // Keeps a second name from being sent, and passed by the verdict on the first.
    ui::openPopup(E_POPUPLIST::Loading, this);
    schedule(&NamePanel::checkServer, 0.1f);
}

void NamePanel::checkServer() {
    // Goes on only when no popup is open and the name has passed; until then the next look comes
    // by itself.
    if (player().getPopup() || !gameServer().isName()) return;
    unschedule(&NamePanel::checkServer);
    setUserNameInsert();
    gotoGame();
}

void NamePanel::setUserNameInsert() {
    gameServer().onPostNameInsert(askedName_);
    player().setUserName(askedName_);
    player().setIsTutorialPop(true, NAMEINFO::kTutorialTerms);
}

void NamePanel::gotoGame() {
    player().startSlowFreeDraws(player().stampTime());
    ui::replaceScene(SceneId::ShortLoading, {.seconds = 0.2f});
}
