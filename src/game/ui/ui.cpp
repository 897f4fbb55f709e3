/*
 * Lets the player state reach the screen without knowing the functions that draw there. Its
 * requests come in through the PlayerUiLink service and are passed on to the message, popup and
 * sound functions. registerUi installs that service and ties the numbers of the general popups to
 * their classes.
 */
#include "game/ui/ui.h"

#include "game/player/player_links.h"
#include "game/ui/message.h"
#include "game/ui/notices.h"
#include "game/ui/popup_manager.h"
#include "game/ui/popup_text.h"
#include "game/ui/popup_tutorial.h"
#include "game/ui/sound_manager.h"

namespace {

class UiLink final : public PlayerUiLink {
public:
    void showMessage(const ShortMessage& message) override {
        // A message without a position of its own goes to the centre; the other values are handed
        // over as they came.
        const ui::MessageLook look{.at = message.position ? ui::Spot(*message.position) : ui::centre(),
                                   .box = {message.width, message.height},
                                   .stay = message.stay,
                                   .fontSize = message.fontSize,
                                   .delay = message.delay,
                                   .isNews = message.isNews};
        // Only the form with two lines uses the title, and only the one with an icon uses the
        // icon.
        switch (message.form) {
            case ShortMessage::Form::OneLine: return ui::toast(message.parent, message.text, look);
            case ShortMessage::Form::TwoLines:
                return ui::titledToast(message.parent, message.title, message.text, look);
            case ShortMessage::Form::Icon: return ui::iconToast(message.parent, message.icon, message.text, look);
        }
    }

    // The qualifier is needed: inside the class the plain name means this method, which would call
    // itself without end. The same holds for pulse and playSound.
    void openPopup(E_POPUPLIST id, Layer* layer) override { ui::openPopup(id, layer); }
    void animatePopup(Sprite& board) override { ui::animateOpening(&board); }
    void pulse(Sprite& icon) override { ui::pulse(&icon); }
    void playSound(const std::string& name) override { ::playSound(name); }
};

}  // namespace

void registerUi() {
    // Stored under the interface's type, since UiLink itself cannot be named outside this file.
    setService<PlayerUiLink>(std::make_shared<UiLink>());
    ui::registerPopup<PopupText>(E_POPUPLIST::Text);
    ui::registerPopup<PopupTutorial>(E_POPUPLIST::Tutorial);
    ui::registerPopup<PopupNeedUpdate>(E_POPUPLIST::NeedUpdate);
    ui::registerPopup<PopupServerCheck>(E_POPUPLIST::ServerCheck);
    ui::registerPopup<PopupConnectError>(E_POPUPLIST::ConnectError);
}
