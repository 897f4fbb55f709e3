// The boss hub's tabs, which its battles lead back to.
#pragma once

namespace boss_hub {

enum Tab : int { kStagesTab, kRaidsTab, kWeeklyTab };

}  // namespace boss_hub
