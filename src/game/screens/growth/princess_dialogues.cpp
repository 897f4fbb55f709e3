/*
 * Plays four table lines per princess in a popup, moved on by an arrow. begin() sets her range of
 * lines, and onArrow() either completes the words being written or goes on to the next line. The
 * two popups differ in what they do on the earlier lines and on the last one. Whoever opens them
 * has to store the princess in the player data first, because onInit() reads her number from
 * there.
 */
#include "game/screens/growth/princess_dialogues.h"

#include "game/core/quest_names.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/ui/message.h"

namespace {

enum class LineColumn { Figure = 2, Speaker = 4, Animation };
constexpr int kPlayerSpeaks = 4;
constexpr TextId kSheIsFree{"main", 114};

}  // namespace

void PrincessDialogue::begin(int princess) {
    ui::addNextArrow(textBar_, [this] { onArrow(); });
    // Table lines count from 1, four to a princess: princess 2 starts on 2 * 4 + 1 = 9 and ends on
    // 12.
    line_ = firstLine_ = princess * kLinesEach + 1;
    showLine();
}

C_Button* PrincessDialogue::addCloseButton(Vec2 at, std::function<void()> onTap) {
    // A button of its own: it stands below the words, over whatever the screen beneath shows there.
    return ui::button(ui::kRedButton).caption(kClose).at(at).onTap(std::move(onTap)).addTo(nameBar_);
}

void PrincessDialogue::onArrow() {
    if (line_ == firstLine_ + kLinesEach - 1) {
        words_->viewAllText();
        return onLastLine();
    }
    // While the words are still being written, a tap only completes them; the next tap moves on.
    words_->isDone() ? viewNextText() : words_->viewAllText();
    onEarlierLine();
}

void PrincessDialogue::viewNextText() {
    ++line_;
    showLine();
}

void PrincessDialogue::showLine() {
    const TableRow line{script_.table, line_};
    const int speaker = line.integer(LineColumn::Speaker);
    // Speaker 4 stands for the player, except on the first line, where the number is looked up as
    // a name like the others.
    const bool playerSpeaks = speaker == kPlayerSpeaks && line_ != firstLine_;
    name_->setString(playerSpeaks ? player().getUserName() : text({"pop_princess", speaker}));
    figure_->setAttachment("tutorial", line.text(LineColumn::Figure));
    figure_->setAnimation(0, line.text(LineColumn::Animation), true);
    words_->write(text({script_.lines, line_}));
}

void PopupPrincessGet::onInit() {
    princess_ = player().getPrincessGetNow();
    buildStage(
        {.nameBar = ui::centre(0, -140), .figure = ui::left(kFigureFromLeft, -330), .textBar = ui::centre(0, -150)});
    if (player().getVareshStageNum() == kTopVareshStage) figure_->setScaleX(-figure_->getScaleX());
    // The result carries her number: princess 3 reports 2003.
    closeButton_ = addCloseButton({238, -15}, [this] { report(kFreed + princess_); });
    closeButton_->setVisible(false);
    begin(princess_);
}

void PopupPrincessGet::onLastLine() {
    closeButton_->setVisible(true);
    // She counts as freed from her last line on, whether or not the popup has been closed yet.
    player().setIsPrincessGet(true, princess_);
    ui::toast(this, kSheIsFree, {.stay = 2});
}

void PopupPrincessText::onInit() {
    buildStage({.nameBar = ui::centre(),
                .name = {260, 77},
                .nameSize = FontSize::Large,
                .figure = ui::centre(0, -190),
                .textBar = ui::centre(0, -10),
                .words = ui::centre(),
                .centredWords = true});
    addCloseButton({238, -14}, [this] { close(); });
    begin(player().getPrincessType());
}

void PopupPrincessText::onEarlierLine() {
    player().countDaily(DailyQuest::PrincessTalk);
}
