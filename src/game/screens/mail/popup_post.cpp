#include "game/screens/mail/popup_post.h"

#include <numeric>

#include "engine/host/log.h"
#include "game/core/format.h"
#include "game/online/replies.h"
#include "game/player/data_manager.h"
#include "game/screens/mail/gift_lists.h"
#include "game/ui/currency_bar.h"
#include "game/ui/popup_manager.h"

namespace {

constexpr TextId kTitle{"pop_post", 1};
constexpr TextId kFirstTab{"pop_post", 2};
constexpr TextId kNoGifts{"pop_post", 59};
constexpr TextId kNoMemberGifts{"pop_post", 60};

/// While the mail box covers them, gains must not pulse the hub's icons.
void forgetCurrencyIcons() {
    player().setGoldSprite(nullptr);
    player().setDiaSprite(nullptr);
    player().setSoulStoneSprite(nullptr);
    player().setEnhanceRollSprite(nullptr);
    player().setHighEnhanceRollSprite(nullptr);
}

/// The rows are built as they come into sight: a mail box may hold many thousands. `shown` are the indices of the
/// reply's entries that get a row.
template <class MakeRow>
void fill(RowList* list, Node* owner, const JsonReader& entries, std::vector<int> shown, MakeRow makeRow) {
    const int count = static_cast<int>(shown.size());
    list->showEntries(count, [owner = Weak(owner), entries, shown = std::move(shown), makeRow](int index) {
        auto* row = makeRow();
        row->setLayer(owner.get());
        row->setMail(entries[shown[static_cast<std::size_t>(index)]]);
        row->setSlot(index);
        return row;
    });
}

std::vector<int> everyEntry(const JsonReader& entries) {
    std::vector<int> all(static_cast<std::size_t>(entries.size()));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

/// A mail that would pay nothing stays on the server, where a later game may know what it holds.
std::vector<int> payingMails(Mailbox box, const JsonReader& entries) {
    std::vector<int> paying;
    // In one pass: an element found by its index costs a search of the array.
    for (int index = 0; const JsonReader& entry : entries.elements()) {
        if (paysSomething(box, giftOf(entry))) paying.push_back(index);
        ++index;
    }
    if (const int left = entries.size() - static_cast<int>(paying.size())) {
        engine::log(formatText("%d mails that would pay nothing are not shown", left));
    }
    return paying;
}

template <class RowType>
void fillGifts(SlotList<RowType>& gifts, Mailbox box, RowList* list, Node* owner, const JsonReader& reply) {
    gifts.deleteAll();
    gifts.setScrollView(list);
    const JsonReader mails = reply["post"];
    fill(list, owner, mails, payingMails(box, mails), make<RowType>);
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
        popup->allAnswered_ = popup->allAnswered_ && answered;
        --popup->awaitedReplies_;
    };
}

void PopupPost::update() {
    if (awaitedReplies_ > 0) return;
    unschedule(&PopupPost::update);
    // One word for the three lists, which fail together.
    if (!allAnswered_) online::tellNoAnswer();
    setList();
}

void PopupPost::setList() {
    const JsonReader notices = replies_[List::kNoticeList]["notice"];
    fill(list(List::kNoticeList), this, notices, everyEntry(notices), make<C_Notice_Slot>);
    fillGifts(C_POST_MGR::instance(), Mailbox::Gifts, list(List::kGiftBoxList), this, replies_[List::kGiftBoxList]);
    fillGifts(C_MEMBERSHIP_MGR::instance(), Mailbox::Membership, list(List::kMembershipList), this,
              replies_[List::kMembershipList]);
    // In the words of the messages that an empty reply brings, which fade.
    list(List::kGiftBoxList)->sayWhenEmpty(kNoGifts);
    list(List::kMembershipList)->sayWhenEmpty(kNoMemberGifts);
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
