// The opening of a battle in which swinging the device sets the hero's attack multiplier, and the gauge that shows it.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "game/core/engine_names.h"

namespace engine {
class ProgressTimer;
}

/// A dimmed screen over the whole battle, shown only for the swing. With the swing mode on, a count of three leads
/// into three seconds in which every swing, one tilt to each side, raises the gauge; the multiplier is one plus the
/// gauge. An automatic restart that brings a multiplier above one keeps it, and the swing is left out.
class SwingGauge : public Layer {
public:
    /// Starts full, and the gauge empty.
    static constexpr float kFullGauge = 2;

    /// Also puts the multiplier's caption on `hud`, beneath the titles.
    explicit SwingGauge(Node* hud);

    /// Whether this opening swings; otherwise the battle starts as soon as the HUD is in.
    bool swings() const;
    /// With `swings`, starts the count at once and calls `start` when the swing is over; `clock` carries the
    /// swing's schedule, so that whatever pauses the battle pauses it too.
    void open(Node* clock, std::function<void()> start);
    void onAcceleration(Acceleration tilt) override;

    float gauge() const { return m_fSwingGauge; }

private:
    void setSwingMode(Node* clock);
    void updateSwing(Node* clock, float dt);
    void countOneSwing();
    void refresh();

    bool m_bSwingLeft = false;
    bool m_bSwingRight = false;
    float m_fSwingGauge = 0;
    float m_fSwingTime = 0;

    ProgressTimer* m_pSwingBar = nullptr;
    Label* m_pSwingPanelLabel = nullptr;
    Label* m_pSwingRateLabel = nullptr;
    Label* m_pAtkRateLabel = nullptr;
    Sprite* m_pSwingIcon = nullptr;
};
