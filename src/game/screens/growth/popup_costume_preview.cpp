/*
 * Draws one costume at a time on a stage, starting from the list and index that a costume row left
 * in the player data. The arrows change only shown_, so looking around leaves the worn costume as
 * it is.
 */
#include "game/screens/growth/popup_costume_preview.h"

#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"

void PopupCostumePreview::onInit() {
    list_ = player().getCostumePreviewType() == 0 ? &kFreeCostumes : &kPaidCostumes;
    shown_ = player().getPreviewSelectCostume();

    const auto frame = ui::addLargeFrame(this, {.title = kPreview});
    stage_ = frame.base;
    // Beneath the figure, so that it stands on ground rather than in an empty box.
    ui::sprite("bg/costume_stage.jpg").at(ui::centre()).addTo(stage_);
    name_ = ui::label("", FontSize::Huge).color(ui::kParchment).outlined().at(ui::top(0, -65)).addTo(frame.board);
    ui::button("skip.png").at(ui::top(80, -65)).onTap([this] { setCostumePreview(1); }).addTo(frame.board);
    ui::button("skip_reverse.png").at(ui::top(-80, -65)).onTap([this] { setCostumePreview(-1); }).addTo(frame.board);
    // Step 0 draws the starting costume; it needs name_ and stage_, so it comes last.
    setCostumePreview(0);
}

void PopupCostumePreview::setCostumePreview(int step) {
    shown_ += step;
    // Wraps for steps of one: in a list of 21, 20 + 1 becomes 0 and 0 - 1 becomes 20.
    if (shown_ >= list_->count) shown_ = 0;
    if (shown_ < 0) shown_ = list_->count - 1;

    name_->setString(text(list_->names + shown_));
    // Without this the earlier figures would pile up on the stage.
    if (figure_) figure_->removeFromParent();
    figure_ =
        ui::skeleton({list_->table, shown_ + 1}, CostumeInfoColumn::SkeletonData, CostumeInfoColumn::SkeletonAtlas)
            .loop("idle", 1)
            .timeScale(0.8f)
            .scale(0.23f)
            .at(ui::centre(0, -80))
            .addTo(stage_);
}
