// A skill's row: the level learned, the level at which it is cast, and whether it goes into battle.
#pragma once

#include "game/screens/growth/upgrade_row.h"

class C_Skill_Slot final : public UpgradeRow {
public:
    C_Skill_Slot()
        : UpgradeRow({.catalogue = {"skill_%03d.png", 1, {"pop_skill", 7}, {"pop_skill", 27}},
                      .valueColor = kWhite,
                      .tooPoor = TextId{"pop_skill", 43},
                      .quest = DailyQuest::SkillUpgrade,
                      .changesStats = false,
                      .locksPicture = true}) {}

private:
    int level() const override;
    double cost() const override;
    void raise() override;
    std::string valueLine() const override;
    std::optional<std::string> lockReason() const override;
    void addControls() override;
    void relabel() override;

    void narrowTexts();
    void toggle();
    bool autoAddLevel();
    bool autoMinLevel();

    Node* mark_ = nullptr;
    Label* activeLevel_ = nullptr;
};
