/*
 * Fills a dialogue stage with a fixed sample text and gives the figure its next skin at each press
 * of the arrow. The same press completes the text, and clears it if the typewriter has reported
 * its end by then. The auto restart stage is read when the box opens and written back when a touch
 * ends in the button callback.
 */
#include "game/ui/popup_text.h"

#include "engine/host/log.h"
#include "game/player/data_manager.h"

namespace {

constexpr TextId kSpeaker{"tutorial", 1};
constexpr int kSkinCount = 12;
constexpr int kSaleConfirmed = 1;
constexpr int kSold = 14;
constexpr const char* kSampleText =
    "테스트 글자 입니다. 문자출력을 진행중입니다.\n"
    "어디까지 진행되는지 한번 볼까요?\n"
    "네 어디까지 써지는지 한 번 봅시다.\n"
    "응? 여기까지?";

}  // namespace

void PopupText::onInit() {
    buildStage({.nameBar = ui::centre(0, -140),
                .figure = ui::left(kFigureFromLeft, -330),
                .textBar = ui::centre(0, -150),
                .words = ui::centre(-80, 0)});
    name_->setString(text(kSpeaker));
    ui::button("images/blank.png")
        .caption(kClose)
        .at(ui::bottomRight(-20, -10))
        .onTap([this] { close(); })
        .addTo(nameBar_);
    ui::addNextArrow(
        textBar_, [this] { viewAllText(); }, 20, 1);
    stepBack_ = player().getAutoRestartStage();
    showSkin();
    figure_->setAnimation(0, "idle", true);
    words_->onWritten([this] { written_ = true; });
    words_->write(kSampleText);
}

void PopupText::onBtnClickCallbackFnc(Node* sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended) player().setAutoRestartStage(stepBack_);
    Custom_Pop::onBtnClickCallbackFnc(sender, phase);
}

void PopupText::popCallback_Sell(Custom_Pop* confirmation) {
    engine::log(formatText("TagNum %d", confirmation->getResult()));
    if (confirmation->getResult() == kSaleConfirmed) return report(kSold);
    confirmation->close();
}

void PopupText::showSkin() {
    // Skin 3 selects "princess_03".
    figure_->setAttachment("mon_01", formatText("princess_%02d", skin_));
}

void PopupText::viewAllText() {
    // Runs from 1 to 12 and round again: 11 % 12 + 1 is 12, and 12 % 12 + 1 is 1.
    skin_ = skin_ % kSkinCount + 1;
    showSkin();
    words_->viewAllText();
    // A text that was written to its end is used up.
    if (written_) words_->setString("");
}
