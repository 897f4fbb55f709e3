// The busy box shown while a request runs. It closes itself with "Success", or with "Fail" when its time is up, and at
// once when the request has failed, whose own message then tells the player why.
#pragma once

#include "game/ui/custom_pop.h"

class C_TEXTBOX;

class WaitPopup : public Custom_Pop {
public:
    WaitPopup(float seconds, std::function<bool()> isDone, std::function<bool()> hasFailed)
        : secondsLeft_(seconds), isDone_(std::move(isDone)), hasFailed_(std::move(hasFailed)) {}

protected:
    void onInit() override;

private:
    void update(float elapsed);
    void finish(std::string_view outcome, float shownSeconds);
    void doClose() { close(); }

    C_TEXTBOX* box_ = nullptr;
    float secondsLeft_;
    std::function<bool()> isDone_;
    std::function<bool()> hasFailed_;
};

/// Waits for the game server.
class PopupLoading final : public WaitPopup {
public:
    explicit PopupLoading(std::function<bool()> isDone, std::function<bool()> hasFailed = {})
        : WaitPopup(5, std::move(isDone), std::move(hasFailed)) {}
};
