// Taps and types on the real mail and account popups, over any of the online fixtures.
#pragma once

#include "driver/screen.h"
#include "game/screens/account/account_screens.h"
#include "game/screens/mail/popup_post.h"
#include "game/ui/wait_popup.h"
#include "support/messages.h"
#include "support/online_fixture.h"

template <class Server>
class PopupPlayer : public Server {
protected:
    PopupPlayer() {
        registerMailScreens();
        registerAccountScreens();
        ui::registerPopup<PopupLoading>(
            E_POPUPLIST::Loading, [] { return gameServer().isNetWork(); }, [] { return gameServer().hasFailed(); });
        ui::registerScene(SceneId::ShortLoading, {});  // A new account stays on this stage.
        player().setIsTutorialPop(true, NAMEINFO::kTutorialPost);
    }

    Custom_Pop* open(E_POPUPLIST id) {
        Custom_Pop* popup = ui::openPopup(id, this->hub.get());
        letAnswer();
        return popup;
    }

    /// Long enough for the replies and for a popup to notice them.
    static void letAnswer() {
        Server::settle();
        Server::wait(0.6f);
    }

    /// The boxes of what is shown with exactly this text or picture, back to front.
    static std::vector<Rect> boxesOf(const std::string& text) {
        std::vector<Rect> boxes;
        for (const driver::Sight& sight : driver::look()) {
            if (sight.text == text) boxes.push_back(sight.box);
        }
        return boxes;
    }
    static bool sees(const std::string& words) { return !boxesOf(words).empty(); }
    static bool sees(TextId id) { return sees(text(id)); }
    /// Whether a short message says it, now or when its turn comes.
    static bool told(TextId id) { return support::isTold(text(id)); }

    static void press(const std::string& text, std::size_t which = 0) { Server::tap(boxesOf(text).at(which).centre()); }

    /// Replaces a field's text and ends the editing.
    static void enter(const std::string& field, const std::string& words) {
        press(field);
        for (int letter = 0; letter < 12; ++letter) Server::input().editKey(EditKey::Backspace);
        Server::input().typeText(words);
        Server::input().editKey(EditKey::Return);
    }
};
