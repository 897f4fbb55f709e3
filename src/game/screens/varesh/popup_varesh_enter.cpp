/*
 * Builds the question asked before a stage and reports the answer. Land and stage come from the
 * player, so the stage must be selected before the popup opens. Both buttons end in report, and
 * the receiver decides what follows, closing included; the restart box writes its setting straight
 * to the player.
 */
#include "game/screens/varesh/popup_varesh_enter.h"

#include "game/combat/monsters/map_skeletons.h"
#include "game/player/data_manager.h"
#include "game/ui/check_box.h"
#include "game/ui/effects.h"
#include "game/ui/frames.h"

using namespace ui;

namespace {

constexpr TextId kEnterTitle{"pop_varesh_info", 2};
constexpr TextId kStartCaption{"pop_varesh_info", 3};
constexpr TextId kCancelCaption{"pop_varesh_info", 4};
constexpr TextId kQuestion{"pop_varesh_info", 5};
constexpr TextId kHint{"pop_varesh_info", 6};
// Lands count from 1 and their names stand in a row from here: land 1 reads 12, land 3 reads 14.
constexpr TextId kFirstLandName{"pop_varesh_info", 12};
constexpr TextId kCost{"varesh_stage", 37};
constexpr TextId kRestart{"infinity_stage", 55};

}  // namespace

void PopupVareshEnter::onInit() {
    // Read while the player decides, so that the battle's first frames need not.
    map_skeletons::readAheadCampaign();
    const int land = player().getVareshMapType();
    const std::string name = formatText("<< %s >>", text(kFirstLandName + (land - 1)));
    const std::string stage = formatText("STAGE - %03d -", player().getSelectVareshStageNum());
    // Makes the handler for a button. The result is captured by value, as the handler runs after
    // this call has returned. The keyboard goes off before the report, so that it is already off
    // while the receiver acts.
    const auto answer = [this](int result) {
        return [this, result] {
            setKeyboardEnabled(false);
            report(result);
        };
    };

    // The hint stands beneath the board, on a foot that keeps it inside the frame, where it stood over the map.
    auto* board = addSmallFrame(this, {.title = kEnterTitle, .at = centre(0, 4), .foot = "popup_small_a_foot.png"});
    button(ui::kAmberButton).caption(kStartCaption).at(bottom(-30, 26)).onPress(answer(kStart)).addTo(board);
    button(ui::kGreyButton).caption(kCancelCaption).at(bottom(30, 26)).onPress(answer(kCancel)).addTo(board);
    label(name, FontSize::Huge).fit(134).color({226, 221, 199}).outlined().at(centre(0, 20)).addTo(board);
    label(stage, FontSize::Large).color(kSilver).outlined().at(centre(0, 2)).addTo(board);
    label(kQuestion, FontSize::Large).color(kBeige).outlined().at(centre(0, -20)).addTo(board);
    label(kCost, FontSize::Medium).color({35, 209, 26}).outlined().at(centre(0, -34)).addTo(board);
    label(kHint, FontSize::Medium).color(kSkyBlue).outlined().at(bottom(0, -6)).addTo(board);

    // Each call makes a skeleton of its own. The second runs at 0.9 of the speed, so that the two
    // flags do not wave in step.
    const auto flag = [land] { return skeleton("ui/spine/flag/flag").loop(formatText("flag%03d", land), 1); };
    flag().scale(0.2f).at(centre(-85, -25)).addTo(board);
    flag().timeScale(0.9f).scale(0.2f).at(centre(85, -25)).addTo(board);
    addRestartCheck(board);
}

void PopupVareshEnter::addRestartCheck(Node* board) {
    label(kRestart, FontSize::Medium).color(kBeige).outlined().anchor(kLeft).at(centre(-90, -32.5f)).addTo(board);
    // Stored when the box is switched, not when the stage is started, so cancelling does not undo
    // it.
    const auto store = [](bool on) { player().setIsAutoRestart_Varesh(on, true); };
    checkBox(player().getIsAutoRestart_Varesh(), store).scale(0.85f).at(centre(-100, -32.5f)).addTo(board);
}
