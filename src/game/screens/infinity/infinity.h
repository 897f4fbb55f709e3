// The panel of the endless stages, and the popups that it opens.
#pragma once

void registerInfinity();
