/*
 * Lays out a grid of mark buttons and asks the guild server for the chosen one. The buttons fill
 * marks_ first, then chooseMark puts the frame on the guild's present mark. From there selected_
 * carries the choice: a tap replaces it, the change button opens a question about it, and the
 * answer kChange posts it if the player has diamonds enough. The tab strip stays null until
 * initTab is called, and setTab does nothing without it.
 */
#include "game/screens/guild/popup_guild_mark.h"

#include "engine/widgets/scroll_view.h"
#include "game/online/server_guild_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/dialog.h"
#include "game/ui/frames.h"
#include "game/ui/message.h"
#include "game/ui/tab_strip.h"

using namespace ui;

namespace {

constexpr TextId kMarkTitle{"pop_guild", 18};
constexpr TextId kMarkKeepCaption{"pop_guild", 21};
constexpr TextId kMarkHint{"pop_guild", 125};
constexpr TextId kMarkQuestionTitle{"pop_guild", 126};
constexpr TextId kMarkChangeCaption{"pop_guild", 127};
constexpr TextId kMarkQuestion{"pop_guild", 128};
constexpr TextId kMarkAdsToday{"pop_guild", 129};
constexpr TextId kMarkTooFewDia{"pop_guild", 130};

constexpr int kMarkColumns = 5;
constexpr float kMarkButtonScale = 1.75f;
constexpr float kMarkFrameScale = 0.4f;
constexpr Vec2 kMarkFrameSpot{12, 16};
constexpr Size kMarkGridPanel{236, 176};
// Fixed, not worked out from the buttons: a hundred marks in five columns make 20 rows that share
// this height, so more marks or taller ones need a larger value.
constexpr float kMarkGridHeight = 1200;
constexpr int kMarkPanelOpacity = 200;
constexpr int kMarkTabCount = 2;

/// The guild's mark as the server has it, or the first where it names none that the grid shows.
int markOfTheGuild() {
    const int mark = guildServer().getJsonGuildInfoRoot()["guild_mark_no"].asInt(1);
    // chooseMark ignores a number outside this range, so without the fallback the picker would
    // open with no mark framed.
    return mark >= 1 && mark <= PopupGuildMark::kMarkCount ? mark : 1;
}

}  // namespace

void PopupGuildMark::onInit() {
    // The hint and the two buttons stand beneath the board, under the grid, on a foot that keeps them inside the frame.
    board_ = addSmallFrame(this, {.title = kMarkTitle,
                                  .picture = "popup_middle.png",
                                  .at = centre(0, 20),
                                  .titleSize = FontSize::Title,
                                  .cross = topRight(-24, -15),
                                  // A way out that also frees the back key, whatever held it.
                                  .onCross =
                                      [this] {
                                          player().setBackKeyLock(false);
                                          close();
                                      },
                                  .foot = "popup_middle_foot.png"});
    label(kMarkHint, FontSize::Medium).color(kSkyBlue).outlined().at(bottom(0, -3)).addTo(board_);
    // Comes last because the grid's panel and the two buttons are hung on board_.
    initList();
}

void PopupGuildMark::initList() {
    auto* panel = shade(kMarkGridPanel).opacity(kMarkPanelOpacity).at(centre(2, -12)).addTo(board_);
    // A window of 228 by 156 onto content 1200 high.
    auto* grid = ScrollView::create({kMarkGridPanel.width - 8, kMarkGridPanel.height - 20});
    grid->setPosition({0, 10});
    grid->setScrollBar(4, {2, 2}, kWhite);
    grid->setInnerContainerSize({grid->getContentSize().width, kMarkGridHeight});
    panel->addChild(grid);

    const float width = grid->getContentSize().width;
    for (int index = 0; index < kMarkCount; ++index) {
        const int row = index / kMarkColumns;
        const int column = index % kMarkColumns;
        // Marks count from 1, the grid and marks_ from 0: index 7 stands in row 1, column 2, and
        // is mark 8 with the picture guildmark_008.png.
        const int mark = index + 1;
        auto* button = ui::button(formatText("guildmark_%03d.png", mark))
                           .scale(kMarkButtonScale)
                           .tag(mark)
                           .onTap([this, mark] { chooseMark(mark); })
                           .addTo(grid);
        const float height = button->getContentSize().height;
        // The columns stand 40 apart, from 80 left of the middle to 80 right of it. Heights are
        // taken down from the top of the content, since y grows upwards: with a button 20 high,
        // row 0 is at 1185 and row 1 at 1140.
        button->setPosition(
            {width / 2 - 80 + 40.0f * column,
             kMarkGridHeight - (0.75f * height + (kMarkButtonScale * height + 10) * static_cast<float>(row))});
        marks_[index] = button;
    }
    // Must follow the loop, because the frame is hung on an entry of marks_.
    chooseMark(markOfTheGuild());

    button(kBlueButton)
        .caption(kMarkChangeCaption, FontSize::Medium)
        .at(centre(-32, -130))
        .onTap([this] { askToChange(); })
        .addTo(board_);
    // Grey to look like a way back, but it works.
    button(kRedButton)
        .caption(kMarkKeepCaption, FontSize::Medium)
        .grey()
        .at(centre(32, -130))
        .onTap([this] { close(); })
        .addTo(board_);
}

void PopupGuildMark::initTab() {
    // A second call would otherwise lay another strip over the first.
    if (tabs_) return;
    tabs_ = make<TabStrip>(std::vector<Text>(kMarkTabCount), [this](int tab) { setTab(tab); });
    const float width = tabs_->button(0)->getContentSize().width;
    const float height = tabs_->button(0)->getContentSize().height;
    // Centred over the board, standing on its top edge.
    const Size board = board_->getContentSize();
    // Half a tab left of the board's middle for two tabs: a board 240 wide with tabs of 60 gives
    // 90, and the second tab follows one width on, at 150.
    tabs_->setPosition({board.width / 2 - width * (kMarkTabCount - 1) / 2, board.height + height / 2});
    board_->addChild(tabs_);
}

void PopupGuildMark::setTab(int tab) {
    // A tap on a tab comes back here through the strip's callback. Only the strip changes; the
    // grid and selected_ stay as they are.
    if (tabs_) tabs_->select(tab);
}

void PopupGuildMark::chooseMark(int mark) {
    // Keeps the index into marks_ within bounds. A number out of range leaves the earlier choice
    // and its frame in place.
    if (mark < 1 || mark > kMarkCount) return;
    selected_ = mark;
    // One frame serves the whole grid, so the old one goes before the new one is made; on the
    // first call there is none yet.
    if (frame_) frame_->removeFromParent();
    // As a child of the button, the frame scrolls with it and takes on its scale: 0.4 within 1.75
    // shows at 0.7.
    frame_ = sprite("box_select.png").scale(kMarkFrameScale).at(kMarkFrameSpot).addTo(marks_[mark - 1]);
}

void PopupGuildMark::askToChange() {
    const Dialog question{.title = kMarkQuestionTitle,
                          .message = kMarkQuestion,
                          .note = text(kMarkAdsToday, player().getUnityAdsDailyCount()),
                          .style = {.titleSize = FontSize::Title, .message = kLightBeige, .note = kLime}};
    // The picker stays open beneath the question, so after kKeep another mark can be chosen.
    showDialog(this, question, {{kBlueButton, kMarkChangeCaption, kChange}, {kGreyButton, kMarkKeepCaption, kKeep}},
               [this](int result) { popCallback_Ok(result); });
}

void PopupGuildMark::popCallback_Ok(int result) {
    if (result != kChange) return;
    // Having exactly the price is enough. With less, a toast is shown, nothing is sent and the
    // picker stays open with its choice.
    if (player().getDia() < C_SERVER_GUILD_MANAGER::kMarkPrice) {
        return toast(player().getMainSceneLayer(), kMarkTooFewDia, {.stay = 1, .fontSize = 8});
    }
    // The picker closes without looking at the server's reply, and no diamonds are deducted here.
    guildServer().onPost_Guild_Mark_Update(selected_);
    close();
}
