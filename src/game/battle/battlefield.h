// The world beneath the HUD: the landscape, the units and the skill effects. It is the layer that impacts shake.
//
// The world has one width on every screen, so that a battle plays out alike on every phone: a unit walks as far to
// its foe, and a blow pushes it as far, on a wide screen as on a narrow one. The screen shows it centred, and the
// landscape reaches out over what a wider screen shows beside it.
#pragma once

#include "engine/scene/layer.h"
#include "game/core/engine_names.h"

class Battlefield : public Layer {
public:
    /// As wide as the narrowest screen shows the game: every screen shows the whole world.
    static constexpr float kWidth = 270;

    Battlefield();

    Layer* unitLayer() const { return m_pUnitLayer; }
    Layer* skillLayer() const { return m_pSkillLayer; }

    // The landscape
    /// The greyer look that most battles give their landscape, so that the fighters stand out against it.
    static constexpr Color kDimmed{200, 200, 200};

    /// Two copies of the picture side by side, so that it can scroll without end.
    void setScrollingLandscape(const std::string& picture, int opacity = 255, Color tint = kDimmed);
    /// One picture, centred, whose lower edge is at `bottom`, drawn `scale` times as large as its pixels.
    void setStillLandscape(const std::string& picture, float bottom, float scale);
    /// Leaves the landscape's texture in the cache when the field goes, for a battle that decides itself which to keep.
    void keepLandscapeCached() { m_bReleasesLandscape = false; }
    /// Has the landscape of the field that follows this one decoded ahead for the window, and keeps it when this field
    /// goes, so that the first frame of the next stage does not decode it. A field that shows another lets it go: no
    /// more than this landscape and the next are held.
    void readAheadLandscape(const std::string& picture);
    /// Lets it fall into place from above.
    void dropIn();

    // Scrolling. It does nothing with a still landscape.
    void startScrolling();
    /// Holds the scroll where it is, or lets it go on.
    void holdScrolling(bool held);
    void stopScrolling();

    /// Lets go of the landscape's texture: a long run passes through many lands.
    void onExit() override;

private:
    /// Shows no other landscape than the one read ahead for it, if any.
    void takeLandscape(const std::string& picture);
    Action setBgMove(float speed) const;
    /// Where the screen's left edge lies in the world: at 0 or before it.
    float screenLeft() const { return -getPositionX(); }

    /// The landscape, and a slower layer in front of it for scenery.
    Layer* m_pBgLayer;
    Layer* m_pBgLayer2;
    Layer* m_pUnitLayer;
    Layer* m_pSkillLayer;
    std::string m_sLandscape;
    bool m_bReleasesLandscape = true;
    /// Of one copy; 0 for a still landscape.
    float m_fScrollWidth = 0;
};
