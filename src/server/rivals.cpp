/*
 * Checks an uploaded hero field by field into a JSON snapshot, stores it as the player's rival
 * row, and picks and describes opponents from those rows. An upload passes through
 * checkedSnapshot, then rivalOf makes sure the player has a row, and joinRivals fills it. A row
 * without a snapshot only holds a place with an estimated power: the searches for an opponent skip
 * it. A duel's way back goes from opponentFor or rivalNamed, which give a row id, to
 * opponentSheet, which joins the stored snapshot with the current name and ladder record.
 */
#include "server/rivals.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "server/json_text.h"
#include "server/standings.h"

namespace server {
namespace {

constexpr std::size_t kItemValues = 9;
// Values 0 to 2 are row, grade and enhancement; the options fill 3 to 8.
constexpr std::size_t kFirstOptionValue = 3;
/// Options are sent with two decimals, so a value at its bound may read a little above it.
constexpr double kOptionRounding = 0.01;

// Copied as amounts under the same keys; no table bounds them here, unlike the lists and items.
constexpr const char* kStatFields[] = {
    "hp",         "mp",         "atk_min",     "atk_max",    "atk_magic",    "def",           "def_magic",
    "acc",        "dod",        "crt",         "crt_dmg",    "pen",          "weight",        "die",
    "die_def",    "crt_def",    "crt_dmg_def", "hp_res",     "mp_res",       "hp_potion",     "mp_potion",
    "acc_potion", "crt_potion", "spd_potion",  "dmg_potion", "pet_atk_dest", "skill_atk_dest"};

/// Far above any real level, as the game reads them.
constexpr int kHighestLevel = 9999;
constexpr int kSkillKinds = 16;
constexpr int kPetKinds = 16;
constexpr int kPetSlots = 5;

// A JSON array of exactly `length` whole numbers, each from 0 to `highest`.
struct ListField {
    const char* key;
    Json::ArrayIndex length;
    int highest;
};
constexpr ListField kListFields[] = {{"potion_level", 6, kHighestLevel},     {"potion_ea", 6, INT32_MAX},
                                     {"select_skill", 3, kSkillKinds - 1},   {"select_skill_level", 3, kHighestLevel},
                                     {"pet_type", kPetSlots, kPetKinds - 1}, {"pet_level", kPetSlots, kHighestLevel}};

struct WholeField {
    const char* key;
    int lowest;
    int highest;
};
/// The game reads an unknown costume or guild mark as none, so a damaged save's value is no reason to refuse a hero.
constexpr WholeField kWholeFields[] = {{"guild_level", 0, kHighestLevel},
                                       {"guild_mark_no", INT32_MIN, INT32_MAX},
                                       {"costume_payment", 0, 1},
                                       {"costume_type", INT32_MIN, INT32_MAX},
                                       {"select_pet_count", 0, kPetSlots}};

// Returns the exception instead of throwing it, so that each caller's `throw` shows where its path
// ends.
MalformedRequest badSnapshot(const std::string& key) {
    return MalformedRequest("the snapshot's " + key + " is not one that the game makes");
}

// Accepts 3 and 3.0 but not 3.5. The numeric test comes first because JsonCpp would also convert
// null and booleans to a double.
bool isWhole(const Json::Value& value, double lowest, double highest) {
    return value.isNumeric() && value.asDouble() == std::trunc(value.asDouble()) && value.asDouble() >= lowest &&
           value.asDouble() <= highest;
}

Json::Value checkedList(const Form& form, const ListField& field) {
    const Json::Value list = parseJson(form.text(field.key));
    if (!list.isArray() || list.size() != field.length) throw badSnapshot(field.key);
    for (const auto& element : list) {
        if (!isWhole(element, 0, field.highest)) throw badSnapshot(field.key);
    }
    return list;
}

/// [row, grade, enhancement, six options], or [0] for an empty part.
Json::Value checkedItem(const Form& form, int part, const GearRules& gear) {
    const char* key = kItemFields[part];
    const Json::Value item = parseJson(form.text(key));
    // An empty part is stored as it came, since row 0 would fail the table check below, where rows
    // start at 1.
    if (item.isArray() && item.size() == 1 && isWhole(item[0], 0, 0)) return item;
    if (!item.isArray() || item.size() != kItemValues) throw badSnapshot(key);
    // The enhancement has to pass here before it indexes enhanceFactors below, which therefore
    // needs an entry for every step from 0 to highestEnhance.
    if (!isWhole(item[0], 1, gear.partRows[part]) || !isWhole(item[1], 0, gear.grades - 1) ||
        !isWhole(item[2], 0, gear.highestEnhance)) {
        throw badSnapshot(key);
    }
    // The bound grows with the enhancement: a highest option of 10 at a factor of 1.5 allows
    // 15.01.
    const double highest = gear.highestOption * gear.enhanceFactors[item[2].asUInt()] + kOptionRounding;
    for (Json::ArrayIndex i = kFirstOptionValue; i < kItemValues; ++i) {
        // Written as a negated range so that a NaN, which fails every comparison, is refused too.
        if (!item[i].isNumeric() || !(item[i].asDouble() >= 0 && item[i].asDouble() <= highest)) throw badSnapshot(key);
    }
    return item;
}

// Cuts the amount before the cast, since converting a double beyond 64 bits is undefined; 1e18
// still fits.
Json::Int64 power(const Form& form, const char* key) {
    return static_cast<Json::Int64>(std::min(form.amount(key), kHighestPower));
}

}  // namespace

// The first bad field throws, so a caller gets either a complete snapshot or none.
Json::Value checkedSnapshot(const Form& form, const Catalog& catalog) {
    Json::Value snapshot(Json::objectValue);
    snapshot["guild_name"] = form.storedText("guild_name");
    snapshot["user_level"] = reportedLevel(form, catalog);
    for (const WholeField& field : kWholeFields) {
        snapshot[field.key] = form.integer(field.key, field.lowest, field.highest);
    }
    snapshot["attack_power"] = power(form, "attack_power");
    snapshot["attack_power_now"] = power(form, "attack_power_now");
    for (const ListField& field : kListFields) snapshot[field.key] = checkedList(form, field);
    for (const char* key : kStatFields) snapshot[key] = form.amount(key);
    for (int part = 0; part < kGearParts; ++part) snapshot[kItemFields[part]] = checkedItem(form, part, catalog.gear);
    return snapshot;
}

double combatPower(const LevelBase& hero) {
    constexpr double kShare = 0.01;
    // With attacks of 90, 110 and 100 this is 100. Accuracy 100 then adds 100, defences of 40 and
    // 60 add 50, dodge 10 adds 10, and critical 20 with critical damage 150 adds 30.
    const double attack = (hero.minAttack + hero.maxAttack + hero.magic) / 3;
    double power = attack * hero.accuracy * kShare;
    // Weight counts only through health: at weight 50 the health counts twice.
    power += (hero.hp + hero.mp + hero.weight * hero.hp / 50) / 300;
    power += attack * (hero.defence + hero.magicDefence) * kShare * 0.5;
    power += attack * hero.dodge * kShare;
    power += attack * hero.critical * kShare * hero.criticalDamage * kShare;
    power += attack * hero.penetration * kShare;
    return power;
}

// Safe to call again for the same player: the conflict clause refreshes level and estimate only
// while no hero is stored, so an uploaded hero's own values stay. The id is read back by account
// because an update sets no new last row id.
std::int64_t rivalOf(Call& call, const Account& account) {
    const auto& levels = call.catalog.levels;
    const auto level = std::clamp<std::int64_t>(
        call.database.number("SELECT level FROM account WHERE id = ?", account.id), 1, std::ssize(levels));
    const double strength = typicalPower(call.catalog, static_cast<int>(level));
    call.database.change(
        "INSERT INTO rival (account, level, power) VALUES (?1, ?2, ?3) ON CONFLICT (account) DO "
        "UPDATE SET level = ?2, power = ?3 WHERE snapshot IS NULL",
        account.id, level, strength);
    return call.database.number("SELECT id FROM rival WHERE account = ?", account.id);
}

void joinRivals(Call& call, const Account& account) {
    // Checked before rivalOf, so a malformed upload throws before any row is made or changed.
    const Json::Value snapshot = checkedSnapshot(call.form, call.catalog);
    const std::int64_t rival = rivalOf(call, account);
    call.database.change("UPDATE rival SET level = ?, power = ?, snapshot = ? WHERE id = ?",
                         snapshot["user_level"].asInt(), snapshot["attack_power"].asDouble(), toText(snapshot), rival);
}

std::optional<std::int64_t> rivalNamed(Database& database, const std::string& name) {
    // Made rivals carry their name in their own row, while rivalOf stores none for a player, whose
    // name comes from his account; hence the two halves.
    const auto id = database.number(
        "SELECT id FROM rival WHERE name = ?1 AND snapshot IS NOT NULL UNION ALL "
        "SELECT rival.id FROM account JOIN rival ON rival.account = account.id "
        "WHERE account.name = ?1 AND rival.snapshot IS NOT NULL",
        name);
    // An id of 0 stands for no match.
    return id ? std::optional(id) : std::nullopt;
}

bool isRivalName(Database& database, const std::string& name) {
    return database.exists("SELECT 1 FROM rival WHERE name = ?", name);
}

// `heldSince` limits only former names; seedRivals passes 0 to count them however old.
bool isNameTaken(Database& database, const std::string& name, std::int64_t heldSince) {
    return accountNamed(database, name) || isFormerName(database, name, heldSince) || isRivalName(database, name);
}

// `rival` must be an existing row, whose power and level are read first.
std::optional<std::int64_t> opponentFor(Call& call, std::int64_t rival, std::int64_t avoided) {
    // The nearest few above and below through the index on power, of whom those about as strong as the player and, if
    // some are, near his level; one of them by chance, so that a search again brings someone else.
    constexpr int kEachSide = 8;
    constexpr double kAboutAsStrong = 0.2;
    constexpr int kNearLevels = 20;
    auto self = call.database.query("SELECT CAST(power AS INTEGER), level FROM rival WHERE id = ?", rival);
    self.executeStep();
    const double strength = self.getColumn(0).getDouble();
    const int level = self.getColumn(1).getInt();
    // Each half has its own order and limit, giving at most 16 candidates; equal power falls in
    // the upper half alone, so nobody appears twice.
    auto rows = call.database.query(
        "SELECT id, power, level FROM (SELECT id, power, level FROM rival WHERE snapshot IS NOT NULL AND power >= ?1 "
        "AND id NOT IN (?2, ?3) ORDER BY power LIMIT ?4) UNION ALL "
        "SELECT id, power, level FROM (SELECT id, power, level FROM rival WHERE snapshot IS NOT NULL AND power < ?1 "
        "AND id NOT IN (?2, ?3) ORDER BY power DESC LIMIT ?4)",
        strength, rival, avoided, kEachSide);
    struct Candidate {
        double apart;
        std::int64_t id;
        int levelsApart;
    };
    std::vector<Candidate> nearest;
    while (rows.executeStep()) {
        nearest.push_back({std::abs(rows.getColumn(1).getDouble() - strength), rows.getColumn(0).getInt64(),
                           std::abs(rows.getColumn(2).getInt() - level)});
    }
    if (nearest.empty()) return std::nullopt;
    std::ranges::sort(nearest, {}, &Candidate::apart);
    // At strength 1000 the reach is 200: candidates 50 and 180 apart stay, one 260 apart goes. If
    // the nearest is 350 apart, the reach becomes 350, so at least he remains.
    const double reach = std::max(nearest.front().apart, kAboutAsStrong * strength);
    std::erase_if(nearest, [reach](const Candidate& candidate) { return candidate.apart > reach; });
    const auto far = [](const Candidate& candidate) { return candidate.levelsApart > kNearLevels; };
    // Far levels are dropped only when someone nearer is left, which keeps the list from becoming
    // empty before the draw below.
    if (!std::ranges::all_of(nearest, far)) std::erase_if(nearest, far);
    return nearest[call.codes.below(nearest.size())].id;
}

// Expects a rival with a stored snapshot, as opponentFor and rivalNamed return.
Json::Value opponentSheet(Call& call, std::int64_t rival, Ladder ladder) {
    auto row = call.database.query(
        "SELECT coalesce(account.name, rival.name), snapshot FROM rival LEFT JOIN account ON account.id = "
        "rival.account "
        "WHERE rival.id = ?",
        rival);
    row.executeStep();
    Json::Value sheet = parseJson(row.getColumn(1).getString());
    // Name and record are added on reading, so a rename or a finished duel shows without rewriting
    // the snapshot. The left join keeps made rivals, who have no account.
    sheet["user_name"] = row.getColumn(0).getString();
    const Standing standing = standingOf(call, rival, ladder);
    sheet["rank_point"] = standing.points;
    sheet["win"] = standing.wins;
    sheet["lose"] = standing.losses;
    sheet["suc_win"] = standing.streak;
    sheet["suc_win_max"] = standing.bestStreak;
    return sheet;
}

}  // namespace server
