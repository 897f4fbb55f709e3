// The base of the popups in which a figure talks: she stands behind a dark band on which her words are typed.
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/effects.h"
#include "game/ui/typewriter.h"

class DialoguePopup : public Custom_Pop {
protected:
    static constexpr TextId kClose{"main", 91};

    struct Stage {
        ui::Spot nameBar = ui::bottom(0, 100);
        /// Where the speaker's name ends: on the strip of the name bar above the text bar, clear of the gauges that
        /// the screen beneath has just above it.
        ui::Spot name = ui::topRight(-10, -12);
        FontSize nameSize = FontSize::Title;
        ui::Spot figure = ui::bottom(-100, -90);
        ui::Spot textBar = ui::bottom(0, 90);
        /// Where the lines start on the text bar, or their middle if they are centred.
        ui::Spot words = ui::centre(-100, 0);
        bool centredWords = false;
        float pace = Typewriter::kStoryPace;
    };

    /// Makes the members below. The figure has neither look nor animation yet.
    void buildStage(const Stage& stage);

    Sprite* nameBar_ = nullptr;
    Label* name_ = nullptr;
    Skeleton* figure_ = nullptr;
    Sprite* textBar_ = nullptr;
    Typewriter* words_ = nullptr;
};
