// zarvolun-balance: plays the endless stages for hours as `driver::Idler`, and the campaign whenever it has the
// energy, and prints how the player gets on.
#include <fmt/format.h>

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
};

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
    fmt::print("minutes level stage  best clears defeats resets  least hp       hp   attack    magic campaign\n");
    while (idler.secondsPlayed() < plan.hours * 3600) {
        idler.fightFor(plan.minutesBetweenVisits * 60);
        printRow(idler);
        const bool isStuck = idler.diary().defeatsInARow >= plan.patience;
        if (plan.resets && isStuck && player().getStageInfinityNum() >= C_DATA_MANAGER::kEarliestReset) idler.reset();
        if (plan.shops) idler.shop();
        if (plan.campaign) idler.playCampaign();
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
    CLI11_PARSE(app, argc, argv);

    try {
        driver::Game game(options);
        try {
            play(game, plan);
        } catch (const driver::Failure&) {
            fmt::print(stderr, "In front:\n{}", driver::describe(driver::inReach()));
            throw;
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
