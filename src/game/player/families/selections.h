// What the next screen or battle is about, as chosen on the one before. None of it is saved.
#pragma once

#include <utility>

#include "game/core/name_info.h"

/// What the next rewarded ad pays.
namespace AdReward {
enum Type : int {
    Hub,
    OfflineDouble,
    SecretShop,
    Roulette,
    Raid,
    Tower,
    FreeDraw,
    SecondFreeDraw,
    FreeGold,
    FreeDia,
    WeeklyBoss,
    GuildBoss,
};
/// No video is being shown: an answer pays nothing.
inline constexpr int kNone = -1;
}  // namespace AdReward

namespace PlayScene {
enum Kind : int { Versus, Hub, Infinity, Varesh, Boss, GuildOrWeeklyBoss };
}

namespace family {

class Selections {
public:
    // Battles
    void setBossNum(int boss) { boss_ = boss; }
    int getBossNum() const { return boss_; }
    void setBossWeekNum(int boss) { weeklyBoss_ = boss; }
    int getBossWeekNum() const { return weeklyBoss_; }
    void setBossGuildNum(int boss) { guildBoss_ = boss; }
    int getBossGuildNum() const { return guildBoss_; }
    void setRaidNum(int raid) { raid_ = raid; }
    int getRaidNum() const { return raid_; }
    void setRaidMonID(int id) { raidMonster_ = id; }
    int getRaidMonID() const { return raidMonster_; }
    void setTowerNum(int tower) { tower_ = tower; }
    int getTowerNum() const { return tower_; }
    void setGamePlayScene(int scene) { playScene_ = scene; }
    int getGamePlayScene() const { return playScene_; }

    void setPopType(int type) { popupType_ = type; }
    int getPopType() const { return popupType_; }

    // The shop
    void setGachaType(int kind) { drawKind_ = kind; }
    int getGachaType() const { return drawKind_; }
    void setPacakgeType(int kind) { packageKind_ = kind; }
    int getPackageType() const { return packageKind_; }
    /// The reward that the video being shown pays, an AdReward::Type.
    void setAdmobRewardType(int type) { adReward_ = type; }
    int getAdmobRewardType() const { return adReward_; }
    /// The video's answer: the reward that it pays, and none for another answer until the next video, so that a video
    /// reported twice, or a report that no video was shown for, pays nothing more.
    int takeAdmobRewardType() { return std::exchange(adReward_, AdReward::kNone); }

    // The forge
    void setCraftStoneNum(int recipe) { recipe_ = recipe; }
    int getCraftStoneNum() const { return recipe_; }
    void setGrocerySelectNum(int material) { material_ = material; }
    int getGrocerySelectNum() const { return material_; }
    void setGrocerySellAllGold(double gold) { materialSaleGold_ = gold; }
    double getGrocerySellAllGold() const { return materialSaleGold_; }
    void resetGrocerySellAllGold() { materialSaleGold_ = 0; }

    // Growth
    void selectArtifact(int entry) { artifact_ = entry; }
    int getArtifact() const { return artifact_; }
    void setArtifactGetNow(int entry) { artifactObtained_ = entry; }
    int getArtifactGetNow() const { return artifactObtained_; }
    void selectPrincessType(int entry) { princess_ = entry; }
    NAMEINFO::E_PRINCESS_TYPE getPrincessType() const { return NAMEINFO::E_PRINCESS_TYPE{princess_}; }
    void setPrincessGetNow(int entry) { princessFreed_ = entry; }
    NAMEINFO::E_PRINCESS_GET_TYPE getPrincessGetNow() const { return NAMEINFO::E_PRINCESS_GET_TYPE{princessFreed_}; }
    void setPreviewSelectCostume(int costume) { previewCostume_ = costume; }
    int getPreviewSelectCostume() const { return previewCostume_; }
    /// 0 for an ordinary costume, 1 for a paid one.
    void setCostumePreviewType(int kind) { previewKind_ = kind; }
    int getCostumePreviewType() const { return previewKind_; }

private:
    int boss_ = 0, weeklyBoss_ = 0, guildBoss_ = 0, raid_ = 0, raidMonster_ = 0, tower_ = 0, playScene_ = 0;
    int popupType_ = 0;
    int drawKind_ = 0, packageKind_ = 0, adReward_ = AdReward::kNone;
    int recipe_ = 0, material_ = 0;
    double materialSaleGold_ = 0;
    int artifact_ = 0, artifactObtained_ = 0, princess_ = 0, princessFreed_ = 0;
    int previewCostume_ = 0, previewKind_ = 0;
};

}  // namespace family
