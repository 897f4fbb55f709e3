/*
 * Runs the swing that opens a battle and turns it into an attack multiplier. open() shows the
 * count and puts two timers on the clock node: one begins the swing, the other starts the battle.
 * While the swing lasts, onAcceleration only latches tilts, and updateSwing consumes them once a
 * frame, moves the gauge and stores the multiplier in the player state. refresh() copies both to
 * the bar and the captions.
 */
#include "game/battle/hud/swing_gauge.h"

#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/progress_timer.h"
#include "game/core/format.h"
#include "game/core/text.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"

namespace {

constexpr TextId kSwingGuide{"main", 198};
constexpr Color kDim{0, 0, 0, 150};
constexpr Color kRed{255, 0, 0};
/// One tilt to a side, in g.
constexpr float kTilt = 0.9f;
constexpr float kStep = 0.05f;
constexpr float kSwingSeconds = 3;
/// From the start of the count to the swing, and from the swing to the battle.
constexpr float kCountSeconds = 2.6f;
constexpr float kSwingToBattle = 5.5f;

std::string rateOf(float gauge) {
    // The gauge is what is added to a multiplier of one: 0.5 is written as "150.0%".
    return formatText("%.1f%%", (gauge + 1) * 100);
}

std::string attackOf(float multiplier) {
    return formatText("ATK x %.1f%%", multiplier * 100);
}

}  // namespace

SwingGauge::SwingGauge(Node* hud) {
    addChild(ColorLayer::create(kDim), kBottomZ);
    setVisible(false);
    setAccelerometerEnabled(true);
    m_fSwingTime = kSwingSeconds;

    auto* panel = ui::sprite("swing_bg.png").at(ui::centre(5, 140)).addTo(this);
    m_pSwingBar = ui::gauge("swing_bar.png").at(ui::centre()).addTo(panel);
    ui::sprite("swing_top.png").at(ui::left()).addTo(panel);
    m_pSwingPanelLabel =
        ui::label(attackOf(1), FontSize::Large).anchor(ui::kRight).outlined().at(ui::right(-5)).addTo(panel);
    m_pSwingRateLabel =
        ui::label(rateOf(0), FontSize::Huge).outlined().at(ui::centre(0, 80)).onTop().hidden().addTo(this);

    // Belongs to the HUD rather than to this layer, so it stays visible while the layer is hidden.
    // With the swing mode off, refresh() leaves the text given here as it is.
    m_pAtkRateLabel = ui::label(attackOf(player().getSwingGagePoint()), FontSize::Large)
                          .anchor(ui::kRight)
                          .color(kRed)
                          .outlined()
                          .at(ui::top(120, -94))
                          .addTo(hud);
    // Comes last, since it writes to the bar and labels created above.
    refresh();
}

bool SwingGauge::swings() const {
    // A multiplier of exactly one counts as none brought along, so an automatic boss restart then
    // swings again.
    return player().getSwingModeOn() && (!player().getIsAutoRestart_Boss() || player().getSwingGagePoint() <= 1);
}

void SwingGauge::open(Node* clock, std::function<void()> start) {
    if (!swings()) {
        // Kept from the battle before, or not in use at all.
        m_pAtkRateLabel->setVisible(player().getSwingModeOn());
        // The start callback is dropped uncalled here, so the caller has to check swings() and
        // begin the battle itself.
        return;
    }
    player().setSwingGagePoint(1);
    refresh();
    setVisible(true);
    ui::label(kSwingGuide, FontSize::Large).outlined().centred().at(ui::centre(0, -40)).addTo(this);
    for (int count = 3; count >= 1; --count) {
        // The numbers 3, 2 and 1 appear at 0.4, 1.0 and 1.6 seconds and last about 0.6 each, so
        // the last is gone at about 2.2, before the swing begins at 2.6.
        const float delay = 0.4f + 0.6f * static_cast<float>(3 - count);
        const Action show =
            act::sequence({act::delay(delay), act::spawn({act::scaleBy(0.1f, 2), act::easeIn(act::fadeIn(0.1f), 2.5f)}),
                           act::delay(0.5f), act::fadeOut(0.01f)});
        ui::label(formatText("%d", count), FontSize::Huge)
            .outlined()
            .opacity(0)
            .at(ui::centre(0, 20))
            .run(show)
            .addTo(this);
    }
    const Action wobble = act::repeatForever(act::sequence(
        {act::rotateTo(0.1f, -15), act::rotateTo(0.1f, 0), act::rotateTo(0.1f, 15), act::rotateTo(0.1f, 0)}));
    m_pSwingIcon = ui::sprite("swing_ex.png").at(ui::centre(0, 20)).hidden().run(wobble).addTo(this);

    // Both timers capture this gauge or its owner's callback but run on the clock, so the gauge
    // must live as long as they do. The battle starts 8.1 seconds after this call.
    clock->runAction(act::after(kCountSeconds, [this, clock] { setSwingMode(clock); }));
    clock->runAction(act::after(kCountSeconds + kSwingToBattle, std::move(start)));
}

void SwingGauge::setSwingMode(Node* clock) {
    m_pSwingRateLabel->setVisible(true);
    m_pSwingIcon->setVisible(true);
    clock->schedule("swing", [this, clock](float dt) { updateSwing(clock, dt); });
    // The swing ends after 3 seconds. The result then stands for one more, grows, and has faded by
    // 5.4, just before the battle starts at 5.5.
    m_pSwingRateLabel->runAction(
        act::sequence({act::delay(4), act::scaleBy(0.1f, 2), act::delay(1),
                       act::spawn({act::fadeOut(0.3f), act::easeIn(act::moveBy(1, {0, 30}), 2.5f)})}));
}

void SwingGauge::onAcceleration(Acceleration tilt) {
    if (!player().getSwingModeOn()) return;
    // Several tilts to one side count once, so a swing is one tilt to each side, in either order.
    if (tilt.x <= -kTilt) m_bSwingLeft = true;
    if (tilt.x >= kTilt) m_bSwingRight = true;
}

void SwingGauge::updateSwing(Node* clock, float dt) {
    m_fSwingTime -= dt;
    if (m_fSwingTime <= 0) {
        m_fSwingTime = 0;
        m_pSwingRateLabel->setColor(kRed);
        m_pSwingIcon->stopAllActions();
        m_pSwingIcon->setVisible(false);
        clock->unschedule("swing");
        return;
    }
    // Stored before this frame's swing is counted, so the multiplier trails the gauge by one
    // frame. The drain below relies on that: on the first swing it still reads one, and with a dt
    // of 0.02 the gauge goes from 0 to 0.05 and then to 0.049. From the next frame on the
    // multiplier is above one and nothing drains.
    player().setSwingGagePoint(m_fSwingGauge + 1);
    if (m_bSwingLeft && m_bSwingRight) countOneSwing();
    // An empty gauge drains: the first swing counts a little less than the others.
    if (player().getSwingGagePoint() <= 1) m_fSwingGauge = m_fSwingGauge > 0 ? m_fSwingGauge * (1 - dt) : 0;
    refresh();
}

void SwingGauge::countOneSwing() {
    if (m_fSwingGauge + kStep <= kFullGauge) {
        m_pSwingRateLabel->setScale(m_fSwingGauge + 1);
        m_fSwingGauge += kStep;
    } else {
        // The gauge stops at exactly 2, a multiplier of three, however many swings follow.
        m_fSwingGauge = kFullGauge;
        m_pSwingRateLabel->setScale(kFullGauge + 1);
    }
    // Both sides are cleared, or the same pair of tilts would count again on the next frame.
    m_bSwingLeft = m_bSwingRight = false;
}

void SwingGauge::refresh() {
    // The bar takes a percentage of the full gauge: 0.5 out of 2 fills 25.
    m_pSwingBar->setPercentage(m_fSwingGauge * 100 / kFullGauge);
    if (!player().getSwingModeOn()) return;
    m_pSwingPanelLabel->setString(attackOf(m_fSwingGauge + 1));
    m_pSwingRateLabel->setString(rateOf(m_fSwingGauge));
    m_pAtkRateLabel->setString(attackOf(player().getSwingGagePoint()));
}
