#pragma once

#include <array>
#include <optional>

#include "game/combat/monsters/monster.h"
#include "game/core/text.h"

class C_ITEM;
class C_ITEM_MGR;

/// A material that a boss may leave: which kind, then the columns of its count and of its chance in ten thousand.
struct MaterialDrop {
    enum class Kind {
        Fixed,       ///< `kind` itself
        ElementGem,  ///< the gem of the boss's element
        NamedInRow,  ///< the kind that the column `kind` of the boss's row names
    };
    Kind source = Kind::Fixed;
    int kind = 0;
    Column count = 0;
    Column chance = 0;
    float delay = 0;
};

/// Everything in which one kind of boss differs from another. The guild and weekly bosses share one.
struct BossKind {
    enum class Look {
        Monster,  ///< faces left, with one attack and one cast
        Hero,     ///< a costume's figure, mirrored: four attacks and three casts, drawn at random
    };
    enum class Temper {
        /// Rests a second between decisions and taunts when it casts.
        Deliberate,
        /// Decides on every idle frame, without a word, is stunned for three seconds at most, and runs as heroes
        /// do: the field scrolls while it runs.
        Restless,
    };
    using ItemMaker = C_ITEM* (C_ITEM_MGR::*)(int, int bossRow, int level, bool);

    Table table;
    Column magicPenetration;
    /// The table whose row of the same number holds the three resistances, when it is not the boss's own.
    std::optional<Table> resistances = {};
    /// Three lines for each boss, in its number's order.
    const char* taunts = "boss_text";
    Look look = Look::Monster;
    Temper temper = Temper::Deliberate;
    /// A dark boss starts its cast over as it scatters its strikes.
    bool darkCastStartsOver = true;
    /// A row whose gold ends are the wrong way round pays from the span between them, not only its first end.
    bool goldEitherWay = false;
    AttackTiming timing = {};
    /// Only the stage bosses grow with the chosen difficulty, and pay more for it.
    std::optional<rules::DifficultyRise> difficulty = {};
    SpecialSkillRise rise = {};
    std::array<MaterialDrop, 2> materials;
    ItemMaker item;
    /// The item's sound is heard even when the bag has no record free for it.
    bool itemHeardWithoutRoom = true;
};

/// A monster with a boss's brain. It waits for the hero at its place, sometimes rains its element's skill on him,
/// and at half health casts its special skill, once. Its minions die with it.
class BossMonster : public Monster {
public:
    /// Starts reading the figure of the boss of row `row` of the kind's table, for a battle that will send him.
    static void readAhead(const BossKind& kind, int row);

    bool update1(float dt) override;
    bool updateIdleState(float dt) override;
    bool changeAni(State state) override;
    void setDie() override;

    using Monster::setSkillAttack;
    void setSkillAttack(Layer* layer, int kind, float) override;
    /// `skill` is an element: fire heals, tree hardens, water enrages, dark sharpens, light summons.
    void setSpecialSkill(int skill);

protected:
    explicit BossMonster(const BossKind& kind);
    /// For a boss that reads its stats and pays its rewards itself.
    BossMonster(const BossKind& kind, const HitProfile& profile);

    TableRow tableRow() const override { return {kind_.table, m_nNum}; }
    MonsterStats rollStats() override;
    /// The multiplier of the chosen difficulty, for a kind that grows with it.
    virtual float difficulty() const;
    void payRewards(const Spoils& spoils) override;
    /// By the kind's generator, shown as it hops out.
    void createItem() const;

    /// Whether the figure is built like a costume: it faces right, and has several attacks and casts.
    virtual bool looksLikeHero() const { return kind_.look == BossKind::Look::Hero; }
    /// Whether the figure is drawn facing right, and so is mirrored to face the hero.
    virtual bool facesRight() const { return looksLikeHero(); }
    /// Wears the skeleton that the boss's row names.
    void dress() override;
    Pose poseFor(State state) const override;
    void finishAttack() override;
    void onDie() override;
    void endSlowMotion() override;

    /// What the boss does once it has rested.
    void decide();
    virtual void taunt() const;
    void say(TextId words) const;

private:
    bool isRestless() const { return kind_.temper == BossKind::Temper::Restless; }
    int materialKind(const MaterialDrop& drop) const;

    BossKind kind_;
    float m_fDecisionTime;
    bool m_bSpecialSkillUsed = false;
};
