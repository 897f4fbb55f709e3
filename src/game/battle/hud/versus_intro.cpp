#include "game/battle/hud/versus_intro.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "game/core/format.h"
#include "game/ui/builders.h"
#include "game/ui/sound_manager.h"

namespace versus {
namespace {

/// Each side's lines slide this far toward the middle.
constexpr float kSlide = 110;
constexpr float kPlayerEndX = -120;
constexpr float kRivalEndX = 40;
constexpr float kNameY = 65;
constexpr float kLineGap = 10;
constexpr float kPictureY = 55;
/// Between a line's end and the "VS", or the screen's edge.
constexpr float kMargin = 4;

void addLine(Node* overlay, const std::string& words, FontSize size, Vec2 end, float fromX, float room) {
    const Action entrance =
        act::sequence({act::delay(0.5f), act::spawn({act::fadeIn(0.3f), act::easeIn(act::moveTo(0.4f, end), 2.5f)})});
    ui::label(words, size)
        .anchor(ui::kLeft)
        .outlined()
        // A long name is narrowed, rather than run under the "VS" or off the screen.
        .fit(room)
        .opacity(0)
        .at({end.x + fromX, end.y})
        .onTop()
        .run(entrance)
        .addTo(overlay);
}

/// The name above, then the rank points when there are some, then the combat power; each line `room` wide at most.
void addFighter(Node* overlay, const Fighter& fighter, float endX, float fromX, float room) {
    const Vec2 middle = ui::centre().in(overlay);
    const float x = middle.x + endX;
    float y = middle.y + kNameY;
    addLine(overlay, formatText("Lv.%d %s", fighter.level, fighter.name), FontSize::Large, {x, y}, fromX, room);
    if (fighter.rankPoints) {
        y -= kLineGap;
        addLine(overlay, formatText("RankPoint:%d", *fighter.rankPoints), FontSize::Medium, {x, y}, fromX, room);
    }
    addLine(overlay, powerLine(fighter.combatPower), FontSize::Medium, {x, y - kLineGap}, fromX, room);
}

}  // namespace

void setStart(Node* scene, const Fighter& player, const Fighter& rival) {
    auto* overlay = ui::place(ColorLayer::create(kBlack.withAlpha(150), ui::windowSize()))
                        .at({0, 0})
                        .onTop()
                        .run(act::sequence({act::delay(kOverlaySeconds), act::removeSelf()}))
                        .addTo(scene);
    const Action drop =
        act::sequence({act::delay(0.8f), act::spawn({act::fadeIn(0.3f), act::easeIn(act::scaleTo(0.3f, 1), 2.5f)})});
    Sprite* picture =
        ui::sprite("result_vs.png").scale(4).opacity(0).at(ui::centre(0, kPictureY)).run(drop).addTo(overlay);
    const float width = overlay->getContentSize().width;
    const float pictureLeft = width / 2 - picture->getContentSize().width / 2;
    addFighter(overlay, player, kPlayerEndX, -kSlide, pictureLeft - kMargin - (width / 2 + kPlayerEndX));
    addFighter(overlay, rival, kRivalEndX, kSlide, width - kMargin - (width / 2 + kRivalEndX));
    playSound("sounds/pvp_start.mp3");
}

std::string powerLine(double combatPower) {
    // Clamped first: a forged snapshot's number may lie beyond what 64 bits hold. This is the largest double below
    // 2^63.
    constexpr double kLimit = 9223372036854774784.0;
    const double whole = std::isnan(combatPower) ? 0 : std::trunc(std::clamp(combatPower, -kLimit, kLimit));
    return formatText("ATK_Power:%d", static_cast<std::int64_t>(whole));
}

}  // namespace versus
