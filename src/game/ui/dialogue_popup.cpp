#include "game/ui/dialogue_popup.h"

#include <algorithm>

#include "game/ui/band.h"

namespace {

/// How far right of where she stands a figure of the stage's size reaches with her arms, and the room between them
/// and her words. On a screen 270 points wide the words' spot lies over her arms.
constexpr float kFigureReach = 55;
constexpr float kWordsGap = 6;
/// What the words leave free at the band's right for the arrow that leads on.
constexpr float kArrowRoom = 42;

}  // namespace

void DialoguePopup::buildStage(const Stage& stage) {
    constexpr Color kNameColor{0, 234, 255};
    nameBar_ = ui::shade({270, 90}).opacity(100).at(stage.nameBar).addTo(this);
    ui::extendToSides(nameBar_);
    name_ =
        ui::label("", stage.nameSize).color(kNameColor).outlined().anchor(ui::kRight).at(stage.name).addTo(nameBar_);
    figure_ =
        ui::skeleton("character/princess/skeleton").timeScale(0.8f).scale(0.4f).at(stage.figure).onTop().addTo(this);
    textBar_ = ui::shade({270, 70}).opacity(150).at(stage.textBar).onTop().addTo(this);
    ui::extendToSides(textBar_);
    words_ = ui::place(make<Typewriter>(FontSize::Large, stage.pace)).anchor(ui::kLeft).at(stage.words).addTo(textBar_);
    if (stage.centredWords) {
        ui::LabelBuilder(words_).centred().anchor(ui::kCentre);
    } else {
        keepWordsOffFigure();
    }
}

void DialoguePopup::keepWordsOffFigure() {
    const float bandLeft = textBar_->getPositionX() - textBar_->getContentSize().width / 2;
    const float reach = figure_->getPositionX() + kFigureReach + kWordsGap - bandLeft;
    const float start = std::max(words_->getPositionX(), reach);
    words_->setPositionX(start);
    words_->keepWithin(textBar_->getContentSize().width - kArrowRoom - start);
}
