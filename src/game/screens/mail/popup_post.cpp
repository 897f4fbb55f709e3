#include "game/screens/mail/popup_post.h"

#include "game/player/data_manager.h"
#include "game/screens/mail/gift_lists.h"
#include "game/ui/currency_bar.h"
#include "game/ui/popup_manager.h"

namespace {

constexpr TextId kTitle{"pop_post", 1};
constexpr TextId kFirstTab{"pop_post", 2};

/// While the mail box covers them, gains must not pulse the hub's icons.
void forgetCurrencyIcons() {
    player().setGoldSprite(nullptr);
    player().setDiaSprite(nullptr);
    player().setSoulStoneSprite(nullptr);
    player().setEnhanceRollSprite(nullptr);
    player().setHighEnhanceRollSprite(nullptr);
}

template <class MakeRow>
void fill(RowList* list, Node* owner, const JsonReader& entries, MakeRow makeRow) {
    if (!entries.isArray()) return;
    for (int index = 0; index < entries.size(); ++index) {
        auto* row = makeRow();
        row->setLayer(owner);
        row->setMail(entries[index]);
        row->setSlot(index);
        list->append(row);
    }
}

template <class RowType>
void fillGifts(SlotList<RowType>& gifts, RowList* list, Node* owner, const JsonReader& reply) {
    gifts.deleteAll();
    gifts.setScrollView(list);
    fill(list, owner, reply["post"], [&] { return gifts.createSlot(); });
}

}  // namespace

void PopupPost::onInit() {
    const auto frame = ui::addLargeFrame(this, {.title = kTitle, .help = NAMEINFO::kHelpPost});
    addCounters(frame.board);
    forgetCurrencyIcons();
    std::vector<Tab> tabs;
    for (int tab = 0; tab < List::kPostListCount; ++tab) {
        tabs.push_back({.caption = kFirstTab + tab, .tutorial = NAMEINFO::kTutorialPost});
    }
    addTabs(frame, std::move(tabs));
    requestLists();
    schedule(&PopupPost::update, 0.5f);
}

void PopupPost::addCounters(Sprite* board) {
    ui::currencyBar(ui::kDiamondBar).amountAt(ui::centre(20)).at(ui::top(-80, -50)).addTo(board);
    ui::currencyBar(ui::kEnhanceRollBar).amountAt(ui::centre(20)).at(ui::top(0, -50)).addTo(board);
    // The mail's potion is drawn a little larger than the gold ticket's.
    ui::currencyBar(ui::kVipPotionBar)
        .icon("vip_potion_01.png", 0.5f)
        .amountAt(ui::centre(20))
        .at(ui::top(80, -50))
        .addTo(board);
}

void PopupPost::requestLists() {
    Layer* hub = player().getMainSceneLayer();
    gameServer().onPostNoticeList(hub, collector(List::kNoticeList));
    gameServer().onPostGiftBoxList(hub, collector(List::kGiftBoxList));
    gameServer().onPostMembershipList(hub, collector(List::kMembershipList));
}

C_SERVER_DATA_MANAGER::ListEnded PopupPost::collector(List list) {
    return [popup = Weak(this), list](bool answered) {
        if (!popup) return;
        if (answered) popup->replies_[list] = gameServer().getJsonPostCopy(list);
        --popup->awaitedReplies_;
    };
}

void PopupPost::update() {
    if (awaitedReplies_ > 0) return;
    unschedule(&PopupPost::update);
    setList();
}

void PopupPost::setList() {
    fill(list(List::kNoticeList), this, replies_[List::kNoticeList]["notice"], make<C_Notice_Slot>);
    fillGifts(C_POST_MGR::instance(), list(List::kGiftBoxList), this, replies_[List::kGiftBoxList]);
    fillGifts(C_MEMBERSHIP_MGR::instance(), list(List::kMembershipList), this, replies_[List::kMembershipList]);
}

void PopupPost::removeListView() {
    C_POST_MGR::instance().deleteAll();
    C_MEMBERSHIP_MGR::instance().deleteAll();
}

void PopupPost::closePopup() {
    removeListView();
    TabbedPopup::closePopup();
}

void registerMailScreens() {
    ui::registerPopup<PopupPost>(E_POPUPLIST::Post);
}
