// Spends the player's free name change. The server judges the name; the popup closes once the change is used up.
#pragma once

#include "game/ui/custom_pop.h"

class PopupChangeNickName final : public Custom_Pop {
private:
    void onInit() override;
    void setUserName();
    void confirm(const std::string& name);
    void checkServer();
};
