// The popups in which the player types a code for the server to check.
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/text_entry.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// A prompt above a field with a button beside it. The replies report on the hub, whether the popup is open or not.
class CodePopup : public Custom_Pop {
protected:
    struct Layout {
        const char* picture;
        TextId title, prompt, placeholder, button, refusal;
        /// Above the board's centre.
        float fieldY;
        std::size_t longestCode;
    };

    /// Asks for the player's referral record, builds what both popups have, and returns the board.
    Sprite* addCodeFrame(const Layout& layout);

private:
    void setInsertFriendCode();
    virtual void sendCode(const std::string& code) = 0;

    TextEntry* field_ = nullptr;
};

class PopupCoupon final : public CodePopup {
private:
    void onInit() override;
    void sendCode(const std::string& code) override;
};

/// Takes a friend's referral code, pays what the player's own code has earned, and shares that code.
class PopupRecommend final : public CodePopup {
public:
    void draw() override;

private:
    void onInit() override;
    void addRewardLine(Sprite* board);
    void addOwnCodeLine(Sprite* board);
    void sendCode(const std::string& code) override;
    /// Waits for the player's own code.
    void update1();

    Label* counts_ = nullptr;
    TextEntry* ownCode_ = nullptr;
};

/// Has the host pass on the player's referral code, as far as the server has told it.
void shareInvitation(const std::string& link);
