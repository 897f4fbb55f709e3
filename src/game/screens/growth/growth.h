// The hub's growth and preparation panels, and the popups that go with them.
#pragma once

void registerGrowth();
