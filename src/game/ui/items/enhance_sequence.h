// Enhances the item of a card and shows how it went: the hammering, then a banner or the summary of a run. It is a
// child of the card's popup, so its timed steps end when the popup closes.
#pragma once

#include "game/ui/items/item_card.h"

namespace EnhanceText {

inline constexpr TextId TooFewRolls{"main", 44};
inline constexpr TextId AtLimit{"main", 83};
inline constexpr TextId Cost{"pop_forge", 13};
inline constexpr TextId OwnedRolls{"pop_forge", 14};

}  // namespace EnhanceText

class EnhanceSequence final : public Node {
public:
    struct Setup {
        Custom_Pop* popup;
        EnhanceDisplay* card;
        /// The level at which an automatic run stops.
        int ceiling;
        /// Called with false when an automatic run starts, and with true when it ends.
        std::function<void(bool)> allowButtons;
    };

    static EnhanceSequence* add(Setup setup);
    explicit EnhanceSequence(Setup setup) : setup_(std::move(setup)) {}

    /// One try, and more for as long as the player state's automatic flag is up.
    void tryOnce();
    /// The same, with the buttons out of reach meanwhile.
    void runAutomatically();
    // Both make all the tries up to the saved goal at once. The first ends in a banner, the second in the summary.
    void runAtOnce();
    void runToGoal();

private:
    using Step = void (EnhanceSequence::*)();

    void hammerThen(Step next);
    void setUpgrade();
    void setAutoItemUpgrade();
    void setUpgradeAtOnceResult();
    void stopRun(TextId reason);

    Setup setup_;
    bool succeeded_ = false;
};
