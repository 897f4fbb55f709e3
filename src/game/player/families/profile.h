// Who the player is to the server: name, identifier, backup code and guild.
#pragma once

#include <string>

#include "game/player/stored.h"

namespace family {

class Profile {
public:
    // The name reads "Default" until the server has given one.
    void initUserName() { name_.load(); }
    void setUserName(const std::string& name);
    std::string getUserName() const { return SaveKey<std::string>(kNameKey).get(); }
    bool hasUserName() const { return named_.get(); }
    void initIsExchangePossibleUserName() { mayRename_.load(); }
    void setIsExchangePossibleUserName(bool may) { mayRename_.set(may); }
    bool getIsExchangePossibleUserName() const { return mayRename_.get(); }

    // The identifier and the backup code read empty until the server has given them.
    void initUUID() { identifier_.hold(saveStore().getStringForKey(kIdentifierKey, "")); }
    void saveUUID() { identifier_.save(); }
    void setUUID(const std::string& identifier) { identifier_.set(identifier); }
    const std::string& getUUID() const { return identifier_.get(); }
    void initBackupCode() { backupCode_.hold(saveStore().getStringForKey(kBackupCodeKey, "")); }
    void saveBackupCode() { backupCode_.save(); }
    /// True when the code was this one already.
    bool setBackupCode(const std::string& code);
    void resetBackupCode() { backupCode_.set(""); }
    const std::string& getBackupCode() const { return backupCode_.get(); }

    void setFriendCodeInsert(bool entered) { friendCodeEntered_.set(entered, kFlush); }
    bool isFriendCodeInsert() const { return friendCodeEntered_.get(); }
    bool getIsPaid() const { return paidVersion_.get(); }

    // The guild
    void setIsGuildOpen(bool open) { guildsOpen_ = open; }
    bool getIsGuildOpen() const { return guildsOpen_; }
    void initIsGuildMake() { guildMade_.load(); }
    void setIsGuildMake(bool made) { guildMade_.set(made); }
    bool getIsGuildMake() const { return guildMade_.get(); }
    void initGuildName() { guildName_.load(); }
    void setGuildName(const std::string& name) { guildName_.set(name); }
    const std::string& getGuildName() const { return guildName_.get(); }
    void initGuildMarkNum() { guildMark_.load(); }
    void setGuildMarkNum(int mark) { guildMark_.set(mark); }
    int getGuildMarkNum() const { return guildMark_.get(); }
    void initGuildLevel() { guildLevel_.load(); }
    void setGuildLevel(int level) { guildLevel_.set(level); }
    int getGuildLevel() const { return guildLevel_.get(); }
    float getGuildLevelBuff() const { return static_cast<float>(getGuildLevel()) * 0.01f; }
    /// Raised by a guild reply, lowered by the hub once it has redrawn.
    void setExchangeGuildInfo(bool changed) { guildChanged_ = changed; }
    bool isExchangeGuildInfo() const { return guildChanged_; }

protected:
    /// The answer to a save whose digest is wrong.
    void reloadIdentity();

private:
    static constexpr const char* kNameKey = "user_name";
    static constexpr const char* kIdentifierKey = "user_uuid";
    static constexpr const char* kBackupCodeKey = "backup_code";

    Stored<std::string> name_{kNameKey, kFlush};
    SaveKey<bool> named_{"is_name"};
    Stored<bool> mayRename_{"is_exchange_possible_user_name", kFlush};
    Stored<std::string> identifier_{kIdentifierKey, kFlush};
    Stored<std::string> backupCode_{kBackupCodeKey, kFlush};
    SaveKey<bool> friendCodeEntered_{"is_friend_code"};
    SaveKey<bool> paidVersion_{"vip_version"};
    Stored<bool> guildMade_{"is_guild_make", kFlush};
    Stored<std::string> guildName_{"guild_name", kFlush};
    Stored<int> guildMark_{"guild_mark_num", kFlush};
    Stored<int> guildLevel_{"guild_level", kFlush};
    bool guildsOpen_ = false, guildChanged_ = false;
};

}  // namespace family
