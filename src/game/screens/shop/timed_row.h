// The base of the shop's free offers, which come back after a cool-down that their button counts down.
#pragma once

#include "game/screens/shop/offer_row.h"

class CoolDown;

class TimedRow : public OfferRow {
protected:
    struct Wait {
        int seconds = 0;
        // The saved server time of the last taking
        std::function<unsigned()> begunAt;
        std::function<void(int now)> store;
        /// On the button when the wait is over.
        TextId ready;
        bool byVideo = true;
        /// The host's notification that it is over.
        std::string reminder;
        int reminderId = 1;
    };

    virtual Wait wait() const = 0;

    void build() override;
    /// Claims an AdReward; if there is no video, says so and returns false.
    static bool watchVideo(int reward);
    /// The offer has been taken.
    void rest();

private:
    void showWaiting();
    void showTime(int seconds);
    void showReady();

    CoolDown* coolDown_ = nullptr;
    Label* videoMark_ = nullptr;
};
