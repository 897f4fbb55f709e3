// What the guild hub keeps of its upper part, which every refresh rewrites.
#pragma once

#include "game/screens/guild/popup_guild.h"
#include "game/ui/label_room.h"

struct PopupGuild::Panel {
    /// The dark box that describes the player's guild, the experience bar with it.
    Sprite* guild = nullptr;
    C_Button* mark = nullptr;
    Label* level = nullptr;
    Label* name = nullptr;
    Label* master = nullptr;
    Label* contribution = nullptr;
    /// The notice, in the box that scrolls it when it is too long for it.
    ui::LinesBox notice = {};
    C_Button* editNotice = nullptr;
    C_Button* freeJoin = nullptr;
    C_Button* openJoin = nullptr;
    Label* freeJoinCaption = nullptr;
    Label* openJoinCaption = nullptr;
    ProgressTimer* experience = nullptr;
    Label* experienceWords = nullptr;

    /// For a player without a guild.
    C_Button* found = nullptr;
    C_Button* search = nullptr;

    /// Above the members' page, in a guild or not.
    Node* memberControls = nullptr;
    Label* memberCount = nullptr;
    Label* sortCaption = nullptr;
    /// In the same place on the page of the recommended guilds, which the hub lists for a player with no application.
    Label* noApplications = nullptr;
};
