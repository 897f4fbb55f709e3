// The notices that say the game cannot go on. They lock the back key and have one button.
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/style.h"

namespace engine {
class Label;
}

class NoticePopup : public Custom_Pop {
public:
    /// A result handler that only logs the result.
    static void popCallback_Ok(const Custom_Pop* popup);

protected:
    struct Notice {
        TextId title;
        ui::Text message;
        TextId note;
        TextId button;
        void (*action)();
    };

    explicit NoticePopup(const Notice& notice) : notice_(notice) {}
    void onInit() override;
    Label* messageLabel() const { return message_; }

private:
    Notice notice_;
    Label* message_ = nullptr;
};

/// The game server cannot be reached.
class PopupConnectError final : public NoticePopup {
public:
    PopupConnectError();
};

/// The server wants a newer version of the game.
class PopupNeedUpdate final : public NoticePopup {
public:
    PopupNeedUpdate();
};

/// The server is under maintenance. Ten taps on the screen's top left corner let a tester past it.
class PopupServerCheck final : public NoticePopup {
public:
    PopupServerCheck();

private:
    void onInit() override;
    void countHiddenTap();

    int hiddenTaps_ = 0;
};
