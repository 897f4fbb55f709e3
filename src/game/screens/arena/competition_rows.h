// The rows of the competition's ladder and tower tabs: a mode's banner, its numbered name and description, a start
// button that carries the entries left, and its reward table and ranking. The five modes are one row configured five
// ways: the duels ask the server to start, the towers spend their entry at once.
#pragma once

#include <optional>

#include "game/core/text.h"
#include "game/player/families/entries.h"
#include "game/ui/popup_manager.h"
#include "game/ui/row.h"

class CompetitionRow;

struct CompetitionRowLook {
    const char* banner;
    /// Before the name, as "1.Name".
    int number;
    TextId title;
    TextId description;
    /// The entry counter that the row shows.
    CompetitionMode::Kind mode;
    int allowance;
    E_POPUPLIST rewards;
    E_POPUPLIST ranking;
    /// Once the hero may fight and has an entry left.
    void (*start)(CompetitionRow& row);
    /// The tower that every button of a tower row chooses first.
    std::optional<int> tower;
    /// Asks for the player's own standing as the ranking opens, for a ranking that shows it.
    void (*askStanding)() = nullptr;
};

class CompetitionRow : public Row {
public:
    /// "( 49 / 50 )": the entries left.
    void setEnterCountText();
    const CompetitionRowLook& look() const { return look_; }
    C_Button* startButton() const { return start_; }

    // Nothing calls these, as no row opens or closes by itself.
    void setOpenBtn() {}
    void setCloseBtn() {}

protected:
    explicit CompetitionRow(const CompetitionRowLook& look) : look_(look) {}

private:
    void build() override;
    void addButtons();
    void tryToStart();
    void open(E_POPUPLIST popup);

    const CompetitionRowLook& look_;
    C_Button* start_ = nullptr;
    Label* count_ = nullptr;
};

/// The endless ladder: one rival after another, found by the server.
class C_Competition_Slot final : public CompetitionRow {
public:
    C_Competition_Slot();
};

/// The mirror battle, against a copy of the player's own hero.
class C_Competition_Slot_01 final : public CompetitionRow {
public:
    C_Competition_Slot_01();
};

class C_BossTower_Slot final : public CompetitionRow {
public:
    C_BossTower_Slot();
};

class C_DragonTower_Slot final : public CompetitionRow {
public:
    C_DragonTower_Slot();
};

class C_HeroTower_Slot final : public CompetitionRow {
public:
    C_HeroTower_Slot();
};
