// The other way to open an account: the guide asks for a name, the server checks it, and the game begins with it.
#pragma once

#include "game/ui/dialogue_popup.h"

class NamePanel final : public DialoguePopup {
private:
    void onInit() override;
    void addGuide();
    /// Has the server check the name.
    void insertName(const std::string& name);
    void checkServer();
    /// Registers the name. The identifier arrives with the reply, which nothing waits for.
    void setUserNameInsert();
    static void gotoGame();

    std::string askedName_;
};
