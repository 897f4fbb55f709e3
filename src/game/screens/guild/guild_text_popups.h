// The three small boards on which a player types one line for the guild server: the name of a guild to found, the
// guild's new notice, or the name of a guild to join. The server judges the text; its reply says how it went.
#pragma once

#include "game/screens/account/name_form.h"
#include "game/ui/custom_pop.h"

class GuildTextPopup : public Custom_Pop {
public:
    struct Terms {
        TextId title;
        TextForm form;
        /// The box shows the guild's notice until the player types.
        bool showsNotice = false;
        void (*send)(const std::string& text);
        /// Asked every tenth of a second once the text is sent; the board closes when it answers true.
        bool (*isDone)();
    };

protected:
    explicit GuildTextPopup(const Terms& terms) : terms_(terms) {}

private:
    void onInit() override;
    void confirm(const std::string& text);
    void checkServer();

    const Terms& terms_;
};

/// Founding costs diamonds, which the server's consent takes; the board stays until the guild is founded.
class PopupGuildMake final : public GuildTextPopup {
public:
    PopupGuildMake();
};

class PopupGuildNotice final : public GuildTextPopup {
public:
    PopupGuildNotice();
};

class PopupGuildSearchJoin final : public GuildTextPopup {
public:
    PopupGuildSearchJoin();
};
