// The base of the popups in which a figure talks: she stands behind a dark band on which her words are typed.
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/effects.h"
#include "game/ui/typewriter.h"

class DialoguePopup : public Custom_Pop {
protected:
    static constexpr TextId kClose{"main", 91};
    /// Where the figure stands from the screen's left edge, half in sight, on every screen.
    static constexpr float kFigureFromLeft = 35;

    struct Stage {
        ui::Spot nameBar = ui::bottom(0, 100);
        /// Where the speaker's name ends: on the strip of the name bar above the text bar, clear of the gauges that
        /// the screen beneath has just above it.
        ui::Spot name = ui::topRight(-10, -12);
        FontSize nameSize = FontSize::Title;
        /// The figure keeps to the screen's left edge: on a wider screen she would otherwise walk into the middle
        /// of her own words, which keep to the middle.
        ui::Spot figure = ui::Spot(kFigureFromLeft, -90);
        ui::Spot textBar = ui::bottom(0, 90);
        /// Where the lines start on the text bar, or their middle if they are centred. Lines that start there
        /// begin beyond the figure's reach all the same.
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

private:
    /// Moves lines that start at the band's left clear of the figure, and narrows their letters to the room left.
    void keepWordsOffFigure();
};
