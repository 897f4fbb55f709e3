/*
 * Ties the two reward popups to their ids; it has to run before either is opened.
 */
#include "game/screens/rewards/reward_screens.h"

#include "game/screens/rewards/popup_attendance.h"
#include "game/screens/rewards/popup_offline_reward.h"
#include "game/ui/popup_manager.h"

void registerRewardScreens() {
    ui::registerPopup<PopupAttendance>(E_POPUPLIST::Attendance);
    ui::registerPopup<PopupOfflineReward>(E_POPUPLIST::OfflineReward);
}
