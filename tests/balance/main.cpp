// zarvolun-balance: plays the endless stages for hours as `driver::Idler`, the campaign whenever it has the energy and
// every other mode as it opens to him, and prints how the player gets on and what each mode pays beside the road.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <type_traits>

#include "driver/idler.h"
#include "driver/options.h"
#include "driver/screen.h"
#include "game/battle/rules/game_speed.h"
#include "game/player/data_manager.h"

namespace {

struct Plan {
    double hours = 2;
    double minutesBetweenVisits = 5;
    /// A wall: this many defeats in a row.
    int patience = 3;
    bool shops = true;
    bool resets = true;
    bool campaign = true;
    bool modes = true;
};

/// What play has paid over some time.
struct Earnings {
    double seconds = 0;
    double gold = 0;
    double diamonds = 0;

    Earnings& operator+=(const Earnings& more) {
        seconds += more.seconds;
        gold += more.gold;
        diamonds += more.diamonds;
        return *this;
    }
};

/// Hero levels are grouped by tens, so that a mode is set beside the road at about the level at which it was played.
constexpr int kLevelBand = 10;
using EarningsByLevel = std::map<int, Earnings>;

/// Measures what happens to the purse while `play` runs, and books it under the band of the level at its start, unless
/// `play` tells that it did not count.
template <typename Play>
void booked(EarningsByLevel& book, driver::Idler& idler, Play&& play) {
    const int band = player().getLevel() / kLevelBand;
    const Earnings before{idler.secondsPlayed(), player().getGold(), player().balance(Currency::Dia)};
    if constexpr (std::is_void_v<decltype(play())>) {
        play();
    } else if (!play()) {
        return;
    }
    book[band] += {idler.secondsPlayed() - before.seconds, player().getGold() - before.gold,
                   player().balance(Currency::Dia) - before.diamonds};
}

struct ModeDiary {
    const driver::BattleEntry* mode;
    bool joined = false;
    std::optional<double> openedAt = {};
    int openedLevel = 0;
    /// What the road had paid when the mode opened, so that the two are set side by side over the same hours.
    Earnings roadBeforeOpening = {};
    std::optional<double> firstClear = {};
    int clears = 0;
    int defeats = 0;
    /// Of a mode that pays by the damage of its battle: the highest step of that damage, from 1.
    std::optional<int> bestStep = {};
    EarningsByLevel earnings = {};
};

std::optional<int> damageStep(const driver::BattleEntry& mode) {
    if (mode.name == "tower") return player().getTowerDamageStep();
    if (mode.name == "raid") return player().getRaidDamageStep();
    return std::nullopt;
}

/// The battles that the idler plays on his visits besides the road and the campaign, which have their own steps.
std::vector<ModeDiary> otherModes() {
    std::vector<ModeDiary> diaries;
    for (const driver::BattleEntry& mode : driver::battleEntries()) {
        if (mode.name != "road" && mode.name != "varesh")
            diaries.push_back({.mode = &mode, .joined = mode.join.empty()});
    }
    return diaries;
}

/// Each mode's next battle, once a visit, if it is open and has an entry left.
void playModes(driver::Idler& idler, std::vector<ModeDiary>& diaries, const Earnings& roadSoFar) {
    for (ModeDiary& diary : diaries) {
        if (!diary.joined) diary.joined = idler.tryScript(diary.mode->join);
        if (!diary.joined) continue;
        const int level = player().getLevel();
        const double start = idler.secondsPlayed();
        driver::Outcome outcome = driver::Outcome::NotStarted;
        // The tries at a mode that is shut, or has no entry left, are no play in it.
        booked(diary.earnings, idler, [&] {
            outcome = idler.play(*diary.mode);
            return outcome != driver::Outcome::NotStarted;
        });
        if (outcome == driver::Outcome::NotStarted) continue;
        if (!diary.openedAt) {
            diary.openedAt = start;
            diary.openedLevel = level;
            diary.roadBeforeOpening = roadSoFar;
        }
        if (outcome == driver::Outcome::Won && !diary.firstClear) diary.firstClear = idler.secondsPlayed();
        ++(outcome == driver::Outcome::Won ? diary.clears : diary.defeats);
        if (const std::optional<int> step = damageStep(*diary.mode)) {
            diary.bestStep = std::max(diary.bestStep.value_or(0), *step);
        }
    }
}

Earnings total(const EarningsByLevel& book) {
    Earnings sum;
    for (const auto& [band, earnings] : book) sum += earnings;
    return sum;
}

/// What the road paid per hour over the same level bands, weighted by the time spent in the mode in each.
Earnings roadBeside(const EarningsByLevel& mode, const EarningsByLevel& road) {
    Earnings rate;
    for (const auto& [band, spent] : mode) {
        const auto found = road.find(band);
        if (found == road.end() || found->second.seconds <= 0 || spent.seconds <= 0) continue;
        rate.seconds += spent.seconds;
        rate.gold += spent.seconds * found->second.gold / found->second.seconds;
        rate.diamonds += spent.seconds * found->second.diamonds / found->second.seconds;
    }
    return rate;
}

double perHour(double amount, double seconds) {
    return seconds > 0 ? amount * 3600 / seconds : 0;
}

std::string minuteOf(std::optional<double> seconds) {
    return seconds ? fmt::format("{:.0f}", *seconds / 60) : "never";
}

/// What the mode adds to an hour of play, played as often as it lets him, beside what the road paid over the same
/// hours: from the mode's opening to the end of the run. The entries of most modes come back once a day, so a mode
/// that opened less than a day before the end is spread over a day.
struct HourOfPlay {
    Earnings mode;
    Earnings road;
};

constexpr double kSecondsADay = 24 * 3600;

HourOfPlay sinceOpening(const ModeDiary& diary, const EarningsByLevel& road, double secondsPlayed) {
    if (!diary.openedAt) return {};
    const double seconds = secondsPlayed - *diary.openedAt;
    const Earnings roadTotal = total(road);
    const Earnings paid = total(diary.earnings);
    return {.mode = {std::max(seconds, kSecondsADay), paid.gold, paid.diamonds},
            .road = {seconds, roadTotal.gold - diary.roadBeforeOpening.gold,
                     roadTotal.diamonds - diary.roadBeforeOpening.diamonds}};
}

void printModes(const std::vector<ModeDiary>& diaries, const EarningsByLevel& road, double secondsPlayed) {
    fmt::print(
        "\nPer hour of play since the mode opened (a day at least), beside the road's over the same hours; then per "
        "hour of the mode's own battles, beside the road's at the same levels.\n");
    fmt::print(
        "{:>13} {:>6} {:>5} {:>6} {:>6} {:>7} {:>4} {:>7} | {:>11} {:>11} {:>7} {:>7} | {:>11} {:>11} {:>7} {:>7}\n",
        "mode", "opened", "level", "clear", "clears", "defeats", "step", "minutes", "gold/h", "road gold/h", "dia/h",
        "road", "gold/h", "road gold/h", "dia/h", "road");
    for (const ModeDiary& diary : diaries) {
        const HourOfPlay hour = sinceOpening(diary, road, secondsPlayed);
        const Earnings spent = total(diary.earnings);
        const Earnings beside = roadBeside(diary.earnings, road);
        fmt::print(
            "{:>13} {:>6} {:>5} {:>6} {:>6} {:>7} {:>4} {:>7.0f} | {:>11.0f} {:>11.0f} {:>7.1f} {:>7.1f} | {:>11.0f} "
            "{:>11.0f} {:>7.0f} {:>7.0f}\n",
            diary.mode->name, minuteOf(diary.openedAt), diary.openedAt ? diary.openedLevel : 0,
            minuteOf(diary.firstClear), diary.clears, diary.defeats,
            diary.bestStep ? std::to_string(*diary.bestStep) : "-", spent.seconds / 60,
            perHour(hour.mode.gold, hour.mode.seconds), perHour(hour.road.gold, hour.road.seconds),
            perHour(hour.mode.diamonds, hour.mode.seconds), perHour(hour.road.diamonds, hour.road.seconds),
            perHour(spent.gold, spent.seconds), perHour(beside.gold, beside.seconds),
            perHour(spent.diamonds, spent.seconds), perHour(beside.diamonds, beside.seconds));
    }
}

void printRow(const driver::Idler& idler) {
    const driver::Diary& diary = idler.diary();
    fmt::print("{:7.0f} {:5} {:5} {:5} {:6} {:7} {:6} {:8.0f}% {:8.0f} {:8.0f} {:8.0f} {:8}\n",
               idler.secondsPlayed() / 60, player().getLevel(), player().getStageInfinityNum(),
               player().getInfinityMax(), diary.clears, diary.defeats, diary.resets, diary.leastHp * 100,
               player().heroStat(HeroStat::Hp), player().heroStat(HeroStat::MaxAttack),
               player().heroStat(HeroStat::Magic), player().getVareshStageNum());
    std::fflush(stdout);
}

void printMilestone(const char* name, std::optional<double> seconds) {
    fmt::print("{}: {}\n", name, seconds ? fmt::format("after {:.1f} minutes", *seconds / 60) : "never");
}

void play(driver::Game& game, const Plan& plan) {
    player().setAutoType(AutoMode::PotionsAndSkills);
    player().setGameSpeed(rules::kTopSpeed);
    // Each campaign stage is fought once, and the map leads on to the next.
    player().setIsAutoRestart_Varesh(false, true);

    driver::Idler idler(game);
    EarningsByLevel road;
    EarningsByLevel campaign;
    std::vector<ModeDiary> modes = otherModes();
    fmt::print("minutes level stage  best clears defeats resets  least hp       hp   attack    magic campaign\n");
    // A step that fails ends the run, and the figures of the hours played until then are still told.
    std::optional<driver::Failure> failure;
    try {
        while (idler.secondsPlayed() < plan.hours * 3600) {
            booked(road, idler, [&] { idler.fightFor(plan.minutesBetweenVisits * 60); });
            printRow(idler);
            const bool isStuck = idler.diary().defeatsInARow >= plan.patience;
            if (plan.resets && isStuck && player().getStageInfinityNum() >= C_DATA_MANAGER::kEarliestReset)
                idler.reset();
            if (plan.shops) idler.shop();
            if (plan.campaign) booked(campaign, idler, [&] { idler.playCampaign(); });
            if (plan.modes) playModes(idler, modes, total(road));
        }
    } catch (const driver::Failure& stopped) {
        fmt::print("stopped after {:.0f} minutes: {}\n", idler.secondsPlayed() / 60, stopped.what());
        fmt::print(stderr, "In front:\n{}", driver::describe(driver::inReach()));
        failure = stopped;
    }
    printMilestone("first drop", idler.diary().firstDrop);
    printMilestone("first defeat", idler.diary().firstDefeat);
    printMilestone("stage 30", idler.diary().resetOpen);
    for (const int map : {1, 5}) {
        const auto& cleared = idler.diary().mapsCleared;
        const auto found = cleared.find(map);
        printMilestone(fmt::format("campaign map {}", map).c_str(),
                       found == cleared.end() ? std::nullopt : std::optional(found->second));
    }
    if (plan.modes) printModes(modes, road, idler.secondsPlayed());
    if (plan.campaign) {
        const Earnings spent = total(campaign);
        const Earnings beside = roadBeside(campaign, road);
        fmt::print("campaign: {:.0f} minutes, {:.0f} gold/h beside the road's {:.0f}, {:.0f} dia/h beside {:.0f}\n",
                   spent.seconds / 60, perHour(spent.gold, spent.seconds), perHour(beside.gold, beside.seconds),
                   perHour(spent.diamonds, spent.seconds), perHour(beside.diamonds, beside.seconds));
    }
    if (failure) throw *failure;
}

}  // namespace

int main(int argc, char** argv) {
    driver::Options options{.player = driver::Player::Fresh};
    Plan plan;

    CLI::App app("Plays the endless stages and the campaign as a scripted player, to judge the tables");
    driver::addOptions(app, options);
    app.add_option("--hours", plan.hours, "How long to play");
    app.add_option("--visit", plan.minutesBetweenVisits, "Minutes between visits to the hub");
    app.add_flag("!--no-shopping", plan.shops, "Neither equip nor buy anything");
    app.add_flag("!--no-resets", plan.resets, "Stay at a wall");
    app.add_flag("!--no-campaign", plan.campaign, "Spend no energy on the campaign");
    app.add_flag("!--no-modes", plan.modes, "Play no boss, ladder, raid, tower or guild battle");
    CLI11_PARSE(app, argc, argv);

    try {
        driver::Game game(options);
        play(game, plan);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
