/*
 * Draws a hero's sheet from a snapshot onto a page, and fills its equipment board with the worn
 * items. The builder runs once, adding part after part to the page; the layout gives the heights
 * and scales, and its optional heights also decide whether the guild line, the record and the
 * equipment board appear. The board is returned so that the items can be put on it in a separate
 * call. Figures, skills, guild marks and items that the pack does not have are skipped.
 */
#include "game/screens/arena/player_sheet.h"

#include <cstdint>

#include "engine/files/file_system.h"
#include "engine/render/sprite_frames.h"
#include "game/core/static_class.h"
#include "game/items/item_parts.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/ui/effects.h"
#include "game/ui/items/inventory_manager.h"

using namespace ui;

namespace {

constexpr TextId kEquipmentTitle{"pop_pvp", 2};
constexpr TextId kFirstRecordTitle{"pop_pvp", 20};
constexpr TextId kPowerCaption{"pop_pvp", 26};

constexpr int kBackdropOpacity = 200;
constexpr int kRecordOpacity = 100;
constexpr Color kRecordGrey{166, 166, 166};
constexpr Color kLevelColour{0, 240, 255};
constexpr float kSheetScale = 0.8f;
constexpr float kEquipmentScale = 0.85f;
constexpr float kCellScale = 0.8f;
// Along the name bar, in points
constexpr float kNameBarGap = 4;
constexpr float kGuildNameX = 16;
constexpr float kLongestGuildName = 70;
/// The mark before the guild's name on a line of its own, drawn full size.
constexpr float kGuildLineMarkX = -15;
/// Titles of this many bytes or more are drawn narrower where the layout asks for it.
constexpr std::size_t kLongTitle = 10;

/// The paid costumes whose figures are drawn smaller and lower.
bool isTallCostume(const Snapshot::Costume& costume) {
    return costume.paid() && (costume.type == 2 || costume.type == 3);
}

/// Whether the pack has the row and both files of the figure that it names.
bool hasFigure(Table table, int row, Column data, Column atlas) {
    // Table rows count from 1 up to and including the row count. The range is tested first because
    // the next lines read the row, and a snapshot can name one that this pack does not have.
    if (row < 1 || row > rowCount(table)) return false;
    const TableRow entry{table, row};
    return files::exists(entry.text(data)) && files::exists(entry.text(atlas));
}

// Used for a single call and then dropped: it holds references to the snapshot and the layout, so
// it must not outlive them. What it makes belongs to the page's tree, not to the builder.
class SheetBuilder {
public:
    explicit SheetBuilder(const SheetTerms& terms)
        : page_(terms.page), screen_(terms.screen), hero_(terms.hero), layout_(terms.layout) {}

    Sprite* build() {
        // The backdrop is added first so that the parts after it are drawn over it.
        shade({220, layout_.backdropHeight}).opacity(kBackdropOpacity).at(onPage(0, layout_.backdropY)).addTo(page_);
        addFigure();
        addPotions();
        addSkills();
        addPets();
        addStatsAndVitals();
        addNameBar();
        if (layout_.guildLineY && hero_.guildMark > 0) addGuildLine();
        if (layout_.recordY) addRecord();
        // Null tells the caller that this layout has no board to put items on.
        return layout_.equipmentY ? addEquipmentBoard() : nullptr;
    }

private:
    Spot onPage(float dx, float dy) const { return centre(dx, dy); }

    void addFigure() {
        const Snapshot::Costume& costume = hero_.costume;
        const TableRow row{costume.table(), costume.row()};
        if (!hasFigure(row.table, row.row, CostumeInfoColumn::SkeletonData, CostumeInfoColumn::SkeletonAtlas)) return;
        const bool tall = isTallCostume(costume);
        const float size = tall ? layout_.tallFigureScale : layout_.figureScale;
        skeleton(row, CostumeInfoColumn::SkeletonData, CostumeInfoColumn::SkeletonAtlas)
            .loop("idle", 1)
            .timeScale(0.8f)
            .scale(-size, size)
            .at(onPage(0, tall ? layout_.tallFigureY : layout_.figureY))
            .addTo(page_);
    }

    void addPotions() {
        constexpr float kScale = 0.4f;
        constexpr float kSpacing = 15;
        for (int kind = 0; kind < Snapshot::kPotionKinds; ++kind) {
            const Snapshot::Potion& potion = hero_.potions[kind];
            auto* icon = sprite(formatText("button_%02d.png", kind))
                             .scale(kScale)
                             .at(onPage(-100 + kSpacing * kind, layout_.iconsY))
                             .addTo(page_);
            const float room = roomBeside(kSpacing, kScale);
            label(formatText("Lv.%d", potion.level), FontSize::Title).outlined().fit(room).addTo(icon);
            label(formatText("x%d", potion.count), FontSize::Title).outlined().fit(room).at(centre(0, -20)).addTo(icon);
        }
    }

    void addSkills() {
        constexpr float kScale = 0.5f;
        constexpr float kSpacing = 25;
        for (int slot = 0; slot < Snapshot::kSkillSlots; ++slot) {
            const Snapshot::Skill& skill = hero_.skills[slot];
            // Indices count from 0 and pictures from 1, so index 4 is drawn with skill_005.png.
            const std::string picture = formatText("skill_%03d.png", skill.index + 1);
            // A skipped skill keeps its place empty, as the position follows the slot: slot 2
            // stays at 40 + 25 * 2 = 90 whatever happens to slot 1.
            if (!spriteFrames().has(picture)) continue;
            auto* icon = sprite(picture).scale(kScale).at(onPage(40 + kSpacing * slot, layout_.iconsY)).addTo(page_);
            label(formatText("Lv.%d", skill.level), FontSize::Large)
                .outlined()
                .fit(roomBeside(kSpacing, kScale))
                .addTo(icon);
        }
    }

    /// The width, in an icon's own points, that its labels may take: a high level or a large stock is drawn narrower
    /// rather than over the next icon of the row.
    static float roomBeside(float spacing, float iconScale) {
        // One point of the page stays free between neighbours. The labels are scaled along with
        // their icon, so the division turns page points into the icon's own: potions get (15 - 1)
        // / 0.4 = 35 and skills (25 - 1) / 0.5 = 48.
        constexpr float kGap = 1;
        return (spacing - kGap) / iconScale;
    }

    void addPets() {
        for (int slot = 0; const Snapshot::Pet& pet : hero_.pets) {
            // Pet types count from 0, table rows from 1.
            const int row = pet.type + 1;
            if (!hasFigure(Table::Pet, row, PetColumn::SkeletonData, PetColumn::SkeletonAtlas)) continue;
            skeleton({Table::Pet, row}, PetColumn::SkeletonData, PetColumn::SkeletonAtlas)
                .loop("idle")
                .timeScale(2)
                .scale(-layout_.petScale, layout_.petScale)
                .at(onPage(layout_.petsX + layout_.petSpacing * static_cast<float>(slot++), layout_.petsY))
                .addTo(page_);
        }
    }

    void addStatsAndVitals() {
        auto* stats = make<StatGrid>(screen_, gridStatsOf(hero_.stats, hero_.currentPower), layout_.attackFormat);
        place(stats).scale(kSheetScale).at(onPage(0, layout_.statsY)).addTo(page_);

        auto* vitals = place(make<VitalsBar>()).scale(kSheetScale).at(onPage(0, layout_.vitalsY)).addTo(page_);
        // The same value is given as the current and the full amount, so both bars stand full.
        vitals->showHp(hero_.stats.hp, hero_.stats.hp);
        vitals->showMp(hero_.stats.mp, hero_.stats.mp);
        sprite("equip_character_bg.png").addTo(vitals);
        sprite("transform_000.png").scaleX(-1).addTo(vitals);
        auto* decor = sprite("equip_character_decor.png").addTo(vitals);
        label(formatText("Lv.%d", hero_.level), FontSize::Medium).color(kLevelColour).at(centre(0, -17)).addTo(decor);
    }

    void addNameBar() {
        auto* bar = sprite("pvp_desc_bar.png").at(onPage(0, layout_.nameBarY)).onTop().addTo(page_);
        const std::string words =
            formatText(layout_.nameBar, hero_.name, text(kPowerCaption), withCommas(hero_.currentPower));
        // The guild, if shown, takes the bar's left end, and the words the rest.
        const float start = layout_.showsGuild && hero_.guildMark > 0 ? addGuild(bar) + kNameBarGap : kNameBarGap;
        // The words are centred in what is left and narrowed to it. On a bar 220 points wide, a
        // start at 70 leaves 220 - 4 - 70 = 146, and their middle lies at 70 + 73 = 143.
        const float room = bar->getContentSize().width - kNameBarGap - start;
        label(words, FontSize::Medium)
            .outlined()
            .fit(room)
            .at({start + room / 2, bar->getContentSize().height / 2})
            .addTo(bar);
    }

    /// Returns where the guild's name ends.
    float addGuild(Node* bar) {
        const std::string mark = formatText("guildmark_%03d.png", hero_.guildMark);
        const bool hasMark = spriteFrames().has(mark);
        // Without a picture for the mark, the name moves left into its place.
        const float nameX = hasMark ? kGuildNameX : kNameBarGap;
        Label* guild = label(hero_.guildName, FontSize::Medium)
                           .outlined()
                           .fit(kLongestGuildName)
                           .anchor(kLeft)
                           .at(left(nameX))
                           .addTo(bar);
        if (hasMark) sprite(mark).scale(0.5f).at(left(nameX - 7)).addTo(bar);
        // The content size does not include the label's own scale, so the drawn width is the
        // product. A name 100 points long, narrowed to 70, has a scale of 0.7 and ends 70 points
        // after its start.
        return nameX + guild->getContentSize().width * guild->getScaleX();
    }

    /// The guild's name, with its mark before it.
    void addGuildLine() {
        const std::string mark = formatText("guildmark_%03d.png", hero_.guildMark);
        Label* guild = label(hero_.guildName, FontSize::Medium)
                           .outlined()
                           .fit(kLongestGuildName)
                           .at(onPage(10, *layout_.guildLineY))
                           .onTop()
                           .addTo(page_);
        // As a child of the label, the mark keeps its distance from the name's left edge however
        // long the name is.
        if (spriteFrames().has(mark)) sprite(mark).at(left(kGuildLineMarkX)).addTo(guild);
    }

    void addRecord() {
        auto* strip =
            shade({220, 30}).color(kRecordGrey).opacity(kRecordOpacity).at(onPage(0, *layout_.recordY)).addTo(page_);
        // One below the topmost order, so that a node placed at the top still covers the strip.
        strip->setLocalZOrder(kTopZ - 1);

        const Snapshot::Record& record = hero_.record;
        struct Column {
            float x;
            std::string value;
            Color colour;
        };
        // The order is fixed by the loop below. The titles are consecutive texts from the first,
        // so index 2 takes text 22, and the same index tells it which column is the rate and which
        // are the streaks. Moving a column here would give it another title and another style.
        const Column columns[] = {
            {-85, formatText("%d", record.wins), {74, 180, 255}},
            {-55, formatText("%d", record.losses), {255, 100, 100}},
            {-25, formatText("(%.1f%%)", winRate(record)), kOrange},
            {15, formatText("%d", record.rankPoint), {74, 180, 255}},
            {55, formatText("%d", record.streak), {180, 0, 255}},
            {85, formatText("%d", record.bestStreak), {180, 0, 255}},
        };
        for (int index = 0; const Column& column : columns) {
            Label* title = label(kFirstRecordTitle + index, FontSize::Small)
                               .color(column.colour)
                               .at(centre(column.x, 5))
                               .addTo(strip);
            const bool isStreak = index >= 4;
            // The length is in bytes, not characters: in UTF-8, four characters of three bytes
            // each make 12 and already count as long. The amount comes off whatever scale the
            // title has.
            if (isStreak && layout_.squeezesLongStreakTitles && title->getString().size() >= kLongTitle)
                title->setScaleX(title->getScaleX() - 0.2f);
            const bool isRate = index == 2;
            label(column.value, isRate ? FontSize::Small : FontSize::Medium)
                .color(column.colour)
                .outlined()
                .at(centre(column.x, -3))
                .addTo(strip);
            ++index;
        }
    }

    Sprite* addEquipmentBoard() {
        // Reads the optional height without a test, so it may be called only for a layout that has
        // one, as build does.
        auto* board = sprite("equip_mounting_bg.png")
                          .scale(kEquipmentScale)
                          .at(onPage(0, *layout_.equipmentY))
                          .onTop()
                          .addTo(page_);
        label(kEquipmentTitle, FontSize::Large).color(kBeige).outlined().at(top(0, -9)).addTo(board);
        return board;
    }

    Node* page_;
    Node* screen_;
    const Snapshot& hero_;
    const SheetLayout& layout_;
};

/// Whether the pack describes the item, whose icon comes from its row.
bool isKnown(const C_ITEM& item) {
    const ItemPart* part = findPart(item.eType);
    // A type may have no table at all, so the part is tested before its table is used. Item number
    // 0 is never known, as rows count from 1.
    return part && item.nNum >= 1 && item.nNum <= rowCount(part->table);
}

}  // namespace

// The percentage of duels won, from 0 to 100. The sum and the product are made in 64 bits, since
// large counts could overflow an int. A hero without duels gets 0 instead of a division by zero; 1
// win and 2 losses give 100 / 3, which the record shows as 33.3%.
float winRate(const Snapshot::Record& record) {
    const std::int64_t duels = std::int64_t{record.wins} + record.losses;
    if (duels <= 0) return 0;
    return static_cast<float>(std::int64_t{record.wins} * 100) / static_cast<float>(duels);
}

// The attack power is passed beside the stats, and the sheet gives the snapshot's current power
// for it. The designated initialisers have to follow the order in which GridStats declares its
// fields, or this does not compile.
GridStats gridStatsOf(const Snapshot::Stats& stats, double attackPower) {
    return {.attackPower = attackPower,
            .weight = stats.weight,
            .accuracy = stats.accuracy,
            .dodge = stats.dodge,
            .minAttack = stats.attackMin,
            .maxAttack = stats.attackMax,
            .magic = stats.magicAttack,
            .magicDefence = stats.magicDefence,
            .instantKill = stats.instantKill,
            .instantKillDefence = stats.instantKillResistance,
            .criticalChance = stats.critical,
            .criticalDamage = stats.criticalDamage,
            .defence = stats.defence,
            .penetration = stats.penetration,
            .criticalChanceDefence = stats.criticalResistance,
            .criticalDamageDefence = stats.criticalDamageResistance};
}

Sprite* buildPlayerSheet(const SheetTerms& terms) {
    return SheetBuilder(terms).build();
}

// Asks for the item of each part from 0 to 11 and puts it at the place with the same index, the
// first six above and the rest below. The places therefore have to stay in the order of the item
// types.
void showWornItems(Sprite* board, Node* screen, const WornItem& worn) {
    constexpr Vec2 kPlaces[] = {{-90.5f, 15},  {-54, 15},  {-17, 15},  {19, 15},  {55, 15},  {92, 15},
                                {-90.5f, -21}, {-54, -21}, {-17, -21}, {19, -21}, {55, -21}, {92, -21}};
    // The cells of the opponent shown before are removed first; done after the loop, this would
    // take away the new ones.
    inventory().removePvpItemAll();
    for (int part = 0; part < std::ssize(kPlaces); ++part) {
        const C_ITEM* item = worn(ITEM::E_ITEM_TYPE(part));
        // A bare part or an unknown item leaves its own place empty and does not shift the others.
        if (!item || !isKnown(*item)) continue;
        auto* cell = place(inventory().createPvpItemSlot(item, screen))
                         .scale(kCellScale)
                         .at(centre(kPlaces[part].x, kPlaces[part].y))
                         .addTo(board);
        cell->setPopupType(CellCard::Opponent);
    }
}
