#include "game/ui/dialogue_popup.h"

#include "game/ui/band.h"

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
    if (stage.centredWords) ui::LabelBuilder(words_).centred().anchor(ui::kCentre);
}
