// The quests, named for what advances them.
#pragma once

namespace StoryQuest {

enum Line : int {
    Level,
    PetLevel,
    SkillLevel,
    ArtifactLevel,
    VareshStage,
    InfinityStage,
    InfinityResets,
    BossStage,
    BossWins,
    ItemsDropped,
    ItemsSold,
    FreeDraws,
    DiaCompositions,
    Enhancements,
    EnhancementLevel,
    RaidsEntered,
    MaterialsGained,
};

/// The save has room for three more lines than anything advances.
inline constexpr int kLineCount = 20;
inline constexpr int kStagesPerLine = 40;

}  // namespace StoryQuest

namespace DailyQuest {

enum Kind : int {
    BossWin,
    InfinityReset,
    VareshClear,
    VareshClearMore,
    InstantKill,
    FreeDraw,
    ItemDropped,
    Composition,
    EnhancementSuccess,
    EnhancementFailure,
    MonsterKill,
    PvpWin,
    CommunityPage,
    ArtifactUpgrade,
    PrincessUpgrade,
    PotionUpgrade,
    SkillUpgrade,
    PetUpgrade,
    CostumeUpgrade,
    BoostUsed,
    Draw,
    PrincessTalk,
    InfinityStart,
    PvpBattle,
    VareshEnergy,
    SocialPage,
    RaidEntered,
    MaterialsGained,
};

inline constexpr int kCount = 28;
inline constexpr int kPerDay = 5;

}  // namespace DailyQuest
