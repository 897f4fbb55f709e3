// The options: a grid of sixteen switches, links and ways to the account's popups.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"

class CoolDown;

class PopupOption final : public Custom_Pop {
private:
    struct Entry;

    void onInit() override;
    void setOptionList(Sprite* board);
    C_Button* addEntry(Sprite* board, const Entry& entry, int place);

    // The save on the server, and the rest after a save or a load, shown on their entries
    void saveToServer();
    void addRests(C_Button* saveEntry, C_Button* loadEntry);
    void showSaveRest(int secondsLeft);
    void endSaveRest();

    C_Button* saveEntry_ = nullptr;
    Label* saveTime_ = nullptr;
    CoolDown* saveRest_ = nullptr;
};
