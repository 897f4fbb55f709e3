/*
 * Draws fifteen stats from one table, and the gauges of health and mana. Each row of Cell::kAll
 * names a field of GridStats with its kind, place, icon and texts; the constructor turns every row
 * into a frame with an empty label, and writeValues walks the same rows to fill the labels. Label
 * and row are matched by position alone, so values_ must hold one label for each row, in table
 * order. Both StatGrid and the gauges remember what they last showed and skip the work when
 * nothing has changed.
 */
#include "game/ui/stat_grid.h"

#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/ui/label_room.h"
#include "game/ui/message.h"

// The kind decides the frame's picture, the label's place, the number's format and how its room is
// measured, so a new kind concerns both addCell and writeValues.
struct StatGrid::Cell {
    enum Kind { kPower, kAttack, kWhole, kAccuracy, kRate, kPercentage };

    // A pointer to a field rather than a number, so that one loop can read each stat from whatever
    // stats_ holds at the time.
    double GridStats::*value;
    Kind kind;
    Vec2 offset;
    // Null for a cell without an icon, whose name plate then shows from the start and is never
    // switched.
    const char* icon;
    /// Rows of the text group "main".
    int name;
    int explanation;

    /// The one figure that takes the language's narrowing; the others keep their width, unless they run too long.
    bool isDodge() const { return value == &GridStats::dodge; }
    float widest() const { return isDodge() ? ui::TextSize(FontSize::Medium).scaleX : 1; }

    static const Cell kAll[15];
};

// Offsets count from the grid's centre, in columns at -88, -30, 34 and 92 and in rows 17 apart.
// The attack has the long picture and takes the place of two columns, so it stands midway between
// them: (-88 - 30) / 2 = -59.
const StatGrid::Cell StatGrid::Cell::kAll[] = {
    {&GridStats::attackPower, kPower, {-88, 25}, nullptr, 288, 292},
    {&GridStats::weight, kWhole, {-30, 25}, "main_ab_weight.png", 22, 33},
    {&GridStats::accuracy, kAccuracy, {34, 25}, "main_ab_accuracy.png", 20, 31},
    {&GridStats::dodge, kRate, {92, 25}, "main_ab_evasion.png", 21, 32},
    {&GridStats::minAttack, kAttack, {-59, 8}, "main_ab_atk.png", 19, 30},
    {&GridStats::magic, kWhole, {34, 8}, "main_ab_magic.png", 24, 35},
    {&GridStats::magicDefence, kRate, {92, 8}, "main_ab_resistance.png", 25, 36},
    {&GridStats::instantKill, kPercentage, {-88, -9}, "main_ab_death.png", 23, 34},
    {&GridStats::instantKillDefence, kPercentage, {-30, -9}, "main_ab_die_def.png", 285, 289},
    {&GridStats::criticalChance, kRate, {34, -9}, "main_ab_critical.png", 28, 39},
    {&GridStats::criticalDamage, kRate, {92, -9}, "main_ab_critical_damage.png", 29, 40},
    {&GridStats::defence, kRate, {-30, -26}, "main_ab_def.png", 26, 37},
    {&GridStats::penetration, kRate, {-88, -26}, "main_ab_penetration.png", 27, 38},
    {&GridStats::criticalChanceDefence, kPercentage, {34, -26}, "main_ab_crt_def.png", 286, 290},
    {&GridStats::criticalDamageDefence, kPercentage, {92, -26}, "main_ab_crtdmg_def.png", 287, 291},
};

GridStats GridStats::ofPlayer() {
    const auto& hero = player();
    // Designated initialisers must follow the order in which GridStats declares its fields, or
    // this does not compile.
    return {.attackPower = hero.getAttackPower(),
            .weight = hero.getWeight(),
            .accuracy = hero.getACC(),
            .dodge = hero.getDOD(),
            .minAttack = hero.getATK_Min(),
            .maxAttack = hero.getATK_Max(),
            .magic = hero.getMAGIC(),
            .magicDefence = hero.getMagicDEF(),
            .instantKill = hero.getDIE(),
            .instantKillDefence = hero.getDIE_DEF(),
            .criticalChance = hero.getCRTP(),
            .criticalDamage = hero.getCrtDmg(),
            .defence = hero.getDEF(),
            .penetration = hero.getPEN(),
            .criticalChanceDefence = hero.getCRTP_DEF(),
            .criticalDamageDefence = hero.getCrtDmg_DEF()};
}

namespace {

/// A power above it is written narrower.
constexpr double kLongPower = 10'000'000;

}  // namespace

// The limit itself still counts as short: a power of 10,000,000 gets the scale 0.9, and 10,000,001
// gets 0.75. All labels must exist before writeValues runs, as it reaches them by index.
StatGrid::StatGrid(Node* screen, const GridStats& stats, const char* attackFormat, Names names,
                   const char* bareAccuracy)
    : screen_(screen),
      attackFormat_(attackFormat),
      names_(names),
      powerScale_(stats.attackPower > kLongPower ? 0.75f : 0.9f),
      bareAccuracy_(bareAccuracy),
      stats_(stats) {
    setPicture("main_ab_bg.png");
    for (const Cell& cell : Cell::kAll) addCell(cell);
    writeValues();
}

void StatGrid::show(const GridStats& stats) {
    const bool wasBare = std::exchange(bareAccuracy_, nullptr) != nullptr;
    // The new figures are stored before the comparison is decided, so stats_ is current either
    // way. A grid that stood bare is rewritten even for equal figures, because its formats have
    // changed.
    if (std::exchange(stats_, stats) != stats || wasBare) writeValues();
}

void StatGrid::addCell(const Cell& cell) {
    const char* picture = cell.kind == Cell::kAttack ? "main_ab_long.png" : "main_ab_short.png";
    auto* frame = ui::sprite(picture).at(ui::centre() + cell.offset).addTo(this);
    addNameSwitch(frame, cell);

    auto value = ui::label("", FontSize::Medium);
    switch (cell.kind) {
        case Cell::kPower: value.at(ui::centre(5, -1)); break;
        case Cell::kAttack: value.at(ui::centre(8, -1)); break;
        // Anchored at its right end, so a longer number grows leftwards, towards the icon.
        default: value.anchor(ui::kRight).at(ui::centre(20, -1));
    }
    values_.push_back(value.addTo(frame));
}

void StatGrid::addNameSwitch(Node* frame, const Cell& cell) {
    C_Button* icon = cell.icon ? ui::button(cell.icon).scale(0.8f).at(ui::left(8)).addTo(frame) : nullptr;
    C_Button* plate = ui::button("main_ab_state_bg.png").scale(0.8f).at(ui::left(8)).visible(!icon).addTo(frame);
    auto name = ui::label(TextId{"main", cell.name}, FontSize::Small);
    if (cell.isDodge() && names_ == Names::DodgeKeepsItsWidth) name.scaleX(1);
    name.addTo(plate);

    const auto flip = [this, icon, plate, explanation = cell.explanation](Widget&, TouchPhase phase) {
        // One touch reports several phases; acting on its start alone keeps it from switching the
        // name more than once.
        if (phase != TouchPhase::Began) return;
        if (icon) {
            // The plate copies the icon's state before the icon is switched. In the other order
            // both would end up hidden or both shown.
            plate->setVisible(icon->isVisible());
            icon->setVisible(!icon->isVisible());
        }
        explain({"main", explanation});
    };
    // Icon and plate share the listener, since just one of them shows at a time and a touch on
    // either must switch back.
    plate->setTouchListener(flip);
    if (icon) icon->setTouchListener(flip);
}

void StatGrid::explain(TextId explanation) {
    ui::toast(screen_, explanation, {.at = ui::centre(0, -150)});
}

namespace {

/// The room between the stat's icon and the bar's end, to which an unusually long number keeps.
float roomBeside(const Label& label, bool centred) {
    // A centred label grows to both sides, so it has twice the distance to the icon. At x = 40 it
    // gets 2 * (40 - 16) = 48, while a label anchored at its right end gets 24.
    constexpr float kIconEnd = 16;
    return centred ? 2 * (label.getPositionX() - kIconEnd) : label.getPositionX() - kIconEnd;
}

}  // namespace

void StatGrid::writeValues() {
    for (size_t index = 0; const Cell& cell : Cell::kAll) {
        Label* label = values_[index++];
        const double value = stats_.*cell.value;
        switch (cell.kind) {
            case Cell::kPower: {
                label->setString(withCommas(value));
                // At least 1, so that the division below never meets a width of zero.
                const float width = std::max(label->getContentSize().width, 1.f);
                // The power is fitted here and skips keepWithin, because its greatest scale is
                // powerScale_ and not the cell's. With a room of 48, a width of 80 gives 48 / 80 =
                // 0.6, and a width of 50 would give 0.96 but is held to powerScale_.
                label->setScaleX(std::min(powerScale_, roomBeside(*label, true) / width));
                continue;
            }
            // The row points at minAttack; the greatest attack has no row of its own and is added
            // here, so attackFormat_ needs places for two numbers.
            case Cell::kAttack: label->setString(formatText(attackFormat_, value, stats_.maxAttack)); break;
            case Cell::kWhole: label->setString(formatText("%.0f", value)); break;
            case Cell::kAccuracy: label->setString(formatText(bareAccuracy_ ? bareAccuracy_ : "%.1f%%", value)); break;
            case Cell::kRate: label->setString(formatText(bareAccuracy_ ? "%.1f" : "%.1f%%", value)); break;
            case Cell::kPercentage: label->setString(formatText("%.1f%%", value)); break;
        }
        // Fitting follows the new text, since the room needed depends on its width.
        ui::keepWithin(label, roomBeside(*label, cell.kind == Cell::kAttack), cell.widest());
    }
}

VitalsBar::VitalsBar() {
    setPicture("main_gage_bg.png");

    auto* health = ui::sprite("main_gage_hp_bg.png").at(ui::centre(-70)).addTo(this);
    hp_.bar = ui::gauge("main_gage_hp.png").addTo(health);
    hp_.label = ui::label("", FontSize::Medium).anchor(ui::kLeft).at(ui::left(14, -1)).addTo(health);

    auto* mana = ui::sprite("main_gage_mp_bg.png").at(ui::centre(70)).addTo(this);
    mp_.bar = ui::gauge("main_gage_mp.png", ProgressTimer::Fill::FromRight).addTo(mana);
    mp_.label = ui::label("", FontSize::Medium).anchor(ui::kRight).at(ui::right(-14, -1)).addTo(mana);
}

void VitalsBar::Gauge::show(double now, double most) {
    // Both remembered values start as NaN, which equals nothing, so the first call always gets
    // past this line.
    if (now == shownNow && most == shownMost) return;
    shownNow = now;
    shownMost = most;
    // A sheet of a hero whose snapshot lacks the value shows it full.
    bar->setPercentage(most > 0 ? now / most * 100 : 100);
    label->setString(formatText("%.0f/%.0f", now, most));
    // From the gauge's end to its middle, where the other end's label would start. Its letters are not narrowed
    // otherwise.
    ui::keepWithin(label, label->getParent()->getContentSize().width - 16, 1.f);
}
