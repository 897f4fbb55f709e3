// The read-only sheet of another member of the player's guild, from the record that the server sent of him.
#pragma once

#include "game/ui/custom_pop.h"

class PopupGuildMember final : public Custom_Pop {
public:
    void closePopup() override;

private:
    void onInit() override;
};
