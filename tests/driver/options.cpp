/*
 * Registers the driver's command-line options with CLI11 and binds them to one Options object.
 * Values are stored only when the app parses, so that object must outlive the parse.
 */
#include "driver/options.h"

#include "game/core/quest_names.h"

namespace driver {

void addOptions(CLI::App& commandLine, Options& options) {
    // Static, since the `--player` callback reads it during the parse, after this function has
    // returned. The membership check runs before the callback, so `at` meets only known names.
    static const std::map<std::string, Player> kPlayers{
        {"fresh", Player::Fresh}, {"mid", Player::Mid}, {"late", Player::Late}};
    desktop::addHostOptions(commandLine, options.host);
    commandLine.add_option("--seed", options.seed, "Decides all chance");
    commandLine.add_option("--clock", options.clock, "Unix time at the launch");
    commandLine
        .add_option_function<std::string>(
            "--player", [&options](const std::string& name) { options.player = kPlayers.at(name); },
            "Builds a player, and starts in the hub")
        ->check(CLI::IsMember(kPlayers));
    commandLine.add_option("--stage", options.stage, "Puts that player on this infinity stage");
    // buildPlayer only ever raises: for mid, brought to level 60, a value of 40 changes nothing.
    commandLine.add_option("--level", options.level, "Raises that player to this hero level");
    commandLine.add_option("--prototype-stage", options.prototypeStage,
                           "Puts that player on this stage of the prototype");
    commandLine.add_option("--campaign", options.campaign, "Counts that player's campaign cleared up to this stage");
    // `3,7` sets the first two slots; buildPlayer leaves the others as drawn.
    commandLine.add_option("--daily-quests", options.dailyQuests, "Makes these daily quests, numbered from 0, today's")
        ->delimiter(',')
        ->expected(1, DailyQuest::kPerDay)
        ->check(CLI::Range(0, DailyQuest::kCount - 1));
    commandLine.add_flag("--screens", options.listScreens,
                         "Prints at the end the frames shown of each screen, and the screens never shown");
}

}  // namespace driver
