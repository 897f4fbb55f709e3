#include "game/screens/account/popup_change_nick_name.h"

#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/frames.h"

namespace {

constexpr TextId kTitle{"main", 45};
constexpr TextId kOnlyOnce{"main", 50};
constexpr TextId kOk{"main", 51};
constexpr TextId kTooShort{"main", 52};
constexpr TextId kPrompt{"main", 56};
constexpr TextId kNameRules{"main", 139};

}  // namespace

void PopupChangeNickName::onInit() {
    setUserName();
    field_->openKeyboardAfter(0.3f);
}

void PopupChangeNickName::setUserName() {
    auto* board = ui::addSmallFrame(this, {.title = kTitle, .at = ui::centre(), .cross = ui::topRight(-24, -16)});
    ui::label(kPrompt, FontSize::Large).centred().color(ui::kBeige).outlined().at(ui::centre(0, 34)).addTo(board);
    field_ = ui::textEntry({.placeholder = "     ID:"}, {.maxCharacters = 10, .minBytes = 5, .refusal = kTooShort})
                 .at(ui::centre(0, 6))
                 .addTo(board);
    ui::label(kNameRules, FontSize::Medium).color(ui::kBeige).outlined().at(ui::centre(0, -25)).addTo(board);
    ui::label(kOnlyOnce, FontSize::Medium).color(ui::kBeige).outlined().at(ui::centre(0, -34)).addTo(board);
    ui::button("button_short_on.png")
        .caption(kOk, FontSize::Medium)
        .at(ui::centre(0, -57))
        .onTap([this] { confirm(); })
        .addTo(board);
}

void PopupChangeNickName::confirm() {
    gameServer().onPostNameChange(this, field_->entered());
    schedule(&PopupChangeNickName::checkServer, 0.1f);
}

void PopupChangeNickName::checkServer() {
    if (!player().getIsExchangePossibleUserName()) close();
}
