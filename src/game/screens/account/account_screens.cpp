/*
 * Ties each account popup class to its id in E_POPUPLIST, so that the popup manager can make the
 * right one. A new account popup needs its own line here.
 */
#include "game/screens/account/account_screens.h"

#include "game/screens/account/backup_popups.h"
#include "game/screens/account/code_popups.h"
#include "game/screens/account/popup_block.h"
#include "game/screens/account/popup_change_nick_name.h"
#include "game/ui/popup_manager.h"

void registerAccountScreens() {
    ui::registerPopup<PopupSave>(E_POPUPLIST::Save);
    ui::registerPopup<PopupBackup>(E_POPUPLIST::Backup);
    ui::registerPopup<PopupCoupon>(E_POPUPLIST::Coupon);
    ui::registerPopup<PopupRecommend>(E_POPUPLIST::Recommend);
    ui::registerPopup<PopupChangeNickName>(E_POPUPLIST::ChangeNickName);
    ui::registerPopup<PopupBlock>(E_POPUPLIST::Block);
}
