// The game as a host sees it.
#pragma once

#include <memory>

#include "engine/scene/application.h"

/// One at a time. Destroying it, after the director has been reset, releases every manager, so that the same process
/// can launch the game afresh.
std::unique_ptr<engine::Application> makeApplication();
