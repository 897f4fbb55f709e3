// Makes the account's popups known to the popup manager.
#pragma once

void registerAccountScreens();
