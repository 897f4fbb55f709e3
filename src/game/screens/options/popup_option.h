// The options: a grid of sixteen switches, links and ways to the account's popups.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"

class PopupOption final : public Custom_Pop {
private:
    struct Entry;

    /// The time until an entry has rested, shown on it.
    struct Countdown {
        /// Counts one second, and returns whether it was still running.
        bool tick();
        void show() const;

        C_Button* entry = nullptr;
        Label* label = nullptr;
        int secondsLeft = 0;
    };

    void onInit() override;
    void setOptionList(Sprite* board);
    C_Button* addEntry(Sprite* board, const Entry& entry, int place);

    // The save on the server
    void saveToServer();
    void setSaveTime();
    void setLoadTime();
    void updateTimeSave();
    void updateTimeLoad();

    Countdown save_;
    Countdown load_;
};
