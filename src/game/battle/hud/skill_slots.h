// The three skills that the player brought along: their buttons, their cool-downs and their automatic use.
#pragma once

#include "game/battle/hud/hint_mark.h"
#include "game/battle/hud/tenths_text.h"
#include "game/battle/party.h"
#include "game/combat/rules/auto_caster.h"
#include "game/ui/builders.h"

class SkillSlots : public Layer {
public:
    /// The skills' effects play on `skillLayer`.
    SkillSlots(const Party& party, Layer* skillLayer);

    /// Casts the slot's skill, if it is ready and the hero lives and has the mana.
    void skillBtn(int index);
    void autoSkill(float elapsed);
    /// Cool-downs run only through this, so they stand still whenever the battle does.
    void coolDown(float elapsed);
    bool isHealReady() const;

    /// The buttons show only while there is something to fight.
    void setBattleRun(bool running) { m_bBattleRun = running; }
    /// While the hero is stunned the buttons take no touches and carry a padlock; each change is said once.
    void setSkillLock(bool locked);
    void lock();
    void showHints();

    void draw() override;

private:
    struct Slot {
        void setCooling(bool on);

        int skill = 0;
        bool cooling = false;
        float coolTime = 0;
        float secondsLeft = 0;
        C_Button* button = nullptr;
        /// Stands in for the button while the skill cannot be paid for.
        Sprite* dimIcon = nullptr;
        Sprite* padlock = nullptr;
        ProgressTimer* sweep = nullptr;
        Label* countdown = nullptr;
        TenthsText countdownText;
        HintMark mark;
    };

    void addSlot(int index, int skill);
    bool canCast(const Slot& slot) const;

    const Party& m_party;
    Layer* m_pSkillLayer;
    std::array<Slot, kSkillSlotCount> m_slots;
    AutoCaster m_autoCaster;
    bool m_bBattleRun = false;
    bool m_bLocked = false;
};
