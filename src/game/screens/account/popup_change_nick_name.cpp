/*
 * Puts the name form on a small board, posts the entered name and then looks at the player's
 * record every tenth of a second until it no longer allows a change.
 */
#include "game/screens/account/popup_change_nick_name.h"

#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/account/name_form.h"
#include "game/ui/frames.h"

namespace {

constexpr TextId kTitle{"main", 45};

}  // namespace

void PopupChangeNickName::onInit() {
    setUserName();
}

void PopupChangeNickName::setUserName() {
    auto* board = ui::addSmallFrame(this, {.title = kTitle, .at = ui::centre(), .cross = ui::topRight(-24, -16)});
    addNameForm(board, [this](const std::string& name) { confirm(name); })->openKeyboardAfter(0.3f);
}

void PopupChangeNickName::confirm(const std::string& name) {
    gameServer().onPostNameChange(this, name);
    schedule(&PopupChangeNickName::checkServer, 0.1f);
}

// While the change is still allowed the popup stays open, so another name can be sent.
void PopupChangeNickName::checkServer() {
    if (!player().getIsExchangePossibleUserName()) close();
}
