// Makes the attendance board and the offline reward known to the popup manager.
#pragma once

void registerRewardScreens();
