// Where a battle leads back to: a popup over the hub, on the tab from which the battle began.
#pragma once

#include <optional>

#include "game/core/popup_list.h"

class Hub;

namespace boss_hub {

/// The boss hub's tabs, which its battles lead back to.
enum Tab : int { kStagesTab, kRaidsTab, kWeeklyTab };

}  // namespace boss_hub

/// Popup `id` over the hub, on its tab `tab` (without one, as the popup opens, and without the tab's first-time
/// help), kept fresh by the replies that concern it. False when there is no such popup.
bool openOverHub(Hub& hub, E_POPUPLIST id, std::optional<int> tab);
/// The boss hub over the hub, on its tab `tab`.
void openBossHub(Hub& hub, std::optional<boss_hub::Tab> tab);
