#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>

#include "desktop/command_line.h"
#include "desktop/launch_memory.h"
#include "desktop/libraries_ahead.h"
#include "desktop/window.h"
#include "engine/host/log.h"

int main(int argc, char** argv) {
    desktop::keepFreedMemoryWhileLaunching();
    desktop::HostOptions options;
    CLI::App commandLine{"Zarvolun, an idle auto-battle RPG.", "zarvolun"};
    desktop::addHostOptions(commandLine, options);
    commandLine.footer(
        "The save is user_data.json in ~/.local/share/zarvolun/, or in $XDG_DATA_HOME/zarvolun/ where that is set,\n"
        "unless --save-dir names another directory. The log goes to the standard error: its warnings and errors,\n"
        "or all of it with --verbose.");
    CLI11_PARSE(commandLine, argc, argv);

    // While the window opens, the server reads its tables, for the pack has been checked and the game asks nothing
    // before its first screen.
    options.localServer.preparesWhileListening = true;
    options.decodesStartPicturesAhead = true;
    try {
        // Opening the display loads no library, so those that the window needs are loaded meanwhile.
        desktop::LibrariesAhead libraries;
        // The pack is checked and the game set going while the display opens; the window waits for the check.
        auto starting = std::async(std::launch::async, [&options] { return std::make_unique<desktop::Host>(options); });
        std::optional<desktop::Video> video;
        std::exception_ptr noDisplay;
        try {
            video.emplace();
        } catch (const std::runtime_error&) {
            noDisplay = std::current_exception();
        }
        const std::unique_ptr<desktop::Host> host = starting.get();
        // A broken pack is told before a missing display: the game could not run on any display.
        if (noDisplay) std::rethrow_exception(noDisplay);
        libraries.waitForTheDriver();
        desktop::Window window(*video, options.size, commandLine.count("--size") > 0);
        libraries.windowHasOpened();
        window.play(*host);
    } catch (const std::exception& error) {
        engine::logError(error.what());
        return 1;
    }
    return 0;
}
