// The rows of the mail box that can be claimed. The selected row is the one whose claim was sent last.
#pragma once

#include "game/core/singleton.h"
#include "game/screens/mail/mail_rows.h"
#include "game/ui/slot_list.h"

class C_POST_MGR final : public SlotList<C_Post_Slot>, public Singleton<C_POST_MGR> {};
class C_MEMBERSHIP_MGR final : public SlotList<C_Membership_Slot>, public Singleton<C_MEMBERSHIP_MGR> {};
