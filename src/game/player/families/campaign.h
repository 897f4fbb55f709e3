// Progress in the Varesh campaign: stages, episodes, freed princesses and the recharge of its energy.
#pragma once

#include "game/player/families/server_status.h"
#include "game/player/stored.h"

inline constexpr int kTopVareshStage = 440;
inline constexpr int kVareshStagesPerMap = 20;

namespace family {

class Quests;

class Campaign {
public:
    explicit Campaign(Quests& quests) : quests_(quests) {}

    // The highest cleared stage
    void initVareshStageNum() { cleared_.load(); }
    /// Raises it by `step`.
    void setVareshStageNum(int step);
    int getVareshStageNum() const { return cleared_.get(); }
    /// Asks the map to redraw its progress.
    void setIsVareshStageNumChange(bool advanced) { advanced_ = advanced; }
    bool getIsVareshStageNumChange() const { return advanced_; }

    // The stage of the next battle
    void setSelectVareshStageNum(int stage) { selected_ = stage; }
    int getSelectVareshStageNum() const { return selected_; }
    /// From 1. A stage past the last keeps the map of the call before.
    int getVareshMapType();

    // The story, in parts and episodes 1..5
    void setIsScenarioOpen(int part, bool open) { partKey(part).set(open, kFlush); }
    bool getIsScenarioOpen(int part) const { return partKey(part).get(); }
    void setIsEpisodeClear(int episode, bool cleared) { episodeKey(episode).set(cleared, kFlush); }
    bool getIsEpisodeClear(int episode) const { return episodeKey(episode).get(); }
    void setEpisodeNum(int episode) { lastEpisode_.set(episode, kFlush); }
    int getEpisodeNum() const { return lastEpisode_.get(); }
    /// How many episodes a campaign cleared up to that stage has ended.
    static int episodesEndedBy(int stage);

    void setIsPrincessGet(bool freed, int princess) { princessKey(princess).set(freed, kFlush); }
    bool getIsPrincessGet(int princess) const { return princessKey(princess).get(); }
    void setIsAllPrincessGet(bool freed);

    // Energy. The flag is true while it is full; the time is when the recharge began.
    void initIsPowerCharge() { energyFull_.load(); }
    void saveIsPowerCharge() { energyFull_.save(); }
    void setIsPowerCharge(bool full) { energyFull_.set(full); }
    bool getIsPowerCharge() const { return energyFull_.get(); }
    void initPowerChargeTime() { rechargeStart_.load(); }
    void savePowerChargeTime() { rechargeStart_.save(); }
    void setPowerChargeTime(unsigned time) { rechargeStart_.set(time); }
    unsigned getPowerChargeTime() const { return rechargeStart_.get(); }

private:
    static SaveKey<bool> partKey(int part) { return {"is_scenario_open_%02d", part}; }
    static SaveKey<bool> episodeKey(int episode) { return {"is_episode_clear_%02d", episode}; }
    static SaveKey<bool> princessKey(int princess) { return {"princess_get_%02d", princess}; }
    void markEpisode(int stage);

    Quests& quests_;
    Stored<int> cleared_{"stage_varesh_num", kFlush};
    SaveKey<int> lastEpisode_{"clear_episode_num"};
    Stored<bool> energyFull_{"power_charge_bool", kFlush};
    Stored<unsigned> rechargeStart_{"power_charge_time", ServerStatus::kClockKept, kNoFlush};
    bool advanced_ = false;
    int selected_ = 0;
    int map_ = 0;
};

}  // namespace family
