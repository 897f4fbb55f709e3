/*
 * Gathers options from the command line and the script's first line, builds a game with them and
 * runs the script; an exception on the way ends in exit code 1.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "driver/options.h"
#include "driver/script.h"

namespace {

std::string readScript(const std::string& path) {
    std::ifstream file;
    if (path != "-") file.open(path);
    // A stream that was never opened counts as good, so "-" passes this check.
    if (!file) throw driver::Failure("cannot be read");
    return {std::istreambuf_iterator<char>(path == "-" ? std::cin : file), {}};
}

void play(const driver::Options& options, const std::string& script) {
    driver::Game game(options);
    try {
        driver::runScript(game, script, std::cout);
        if (options.listScreens) std::cout << game.framesByScreen().print();
    } catch (const driver::Failure&) {
        // The game is declared outside the try block, so it still exists while its front screen is
        // described.
        std::cerr << "In front:\n" << driver::describe(driver::inReach());
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    driver::Options options;
    std::string scriptPath;
    CLI::App commandLine{"Plays Zarvolun from a script, without a window.", "zarvolun-drive"};
    driver::addOptions(commandLine, options);
    commandLine.add_option("SCRIPT", scriptPath, "The script, or - for the standard input")->required();
    // This first pass is needed for the script's path; on bad arguments or --help it returns from
    // main.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        const std::string script = readScript(scriptPath);
        // Has no SCRIPT argument, so a script that names another one fails to parse.
        CLI::App firstLine;
        driver::addOptions(firstLine, options);
        firstLine.parse(driver::scriptOptions(script));
        // The command line has the last word.
        commandLine.parse(argc, argv);
        // For "a/b.txt" this is "a", for a bare file name it is empty.
        if (scriptPath != "-") options.scriptFolder = std::filesystem::path(scriptPath).parent_path();
        play(options, script);
    } catch (const std::exception& error) {
        std::cerr << "zarvolun-drive: " << scriptPath << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
