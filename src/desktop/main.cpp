#include "desktop/command_line.h"
#include "desktop/window.h"
#include "engine/host/log.h"

int main(int argc, char** argv) {
    desktop::HostOptions options;
    CLI::App commandLine{"Zarvolun, an idle auto-battle RPG.", "zarvolun"};
    desktop::addHostOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    // While the window opens, the server reads its tables, for the pack has been checked and the game asks nothing
    // before its first screen.
    options.localServer.preparesWhileListening = true;
    try {
        desktop::Host host(options);
        host.decodeStartPicturesAhead();
        desktop::Window window(options.size, commandLine.count("--size") > 0);
        window.play(host);
    } catch (const std::exception& error) {
        engine::logError(error.what());
        return 1;
    }
    return 0;
}
