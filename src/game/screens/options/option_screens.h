// Makes the options, the help pages and the request for a review known to the popup manager.
#pragma once

void registerOptionScreens();
