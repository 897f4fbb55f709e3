// What the guild hub carries out once a question of its rows has been answered yes. The handler reads nothing of the
// hub itself, so a question may outlive the row, or the page, that asked it.
#pragma once

namespace guild {

enum GuildResult {
    kEnterBoss = 61,
    kDisbandGuild = 200,
    kExpelMember = 201,
    kLeaveGuild = 202,
    kHandOverGuild = 501,
    kBuySmallPack = 1001,
    kBuyLargePack = 2001,
};

/// Any other result, a no among them, does nothing.
void carryOut(int result);

}  // namespace guild
