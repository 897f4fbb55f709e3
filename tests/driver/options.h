// The command-line options that every program built on the driver takes.
#pragma once

#include "desktop/command_line.h"
#include "driver/game.h"

namespace driver {

void addOptions(CLI::App& commandLine, Options& options);

}  // namespace driver
