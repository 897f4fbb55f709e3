// The boss hub, its rows and its entry boxes.
#pragma once

void registerBosses();
