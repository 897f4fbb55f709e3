// The game as a host sees it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/application.h"

/// One at a time. Its launch throws std::runtime_error, with a line that names the file, when a table of the pack is
/// missing or does not parse. Destroying it, after the director has been reset, releases every manager, so that the
/// same process can launch the game afresh.
std::unique_ptr<engine::Application> makeApplication();

/// The files of the pack without which the game cannot start, as paths in the pack.
std::vector<std::string> packFilesNeededAtStart();
/// The pictures of the first screen and the atlases that it decodes for the hub and the battles, as paths in the pack.
std::vector<std::string> picturesShownAtStart();
