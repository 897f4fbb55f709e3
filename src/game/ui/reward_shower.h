// A reward that bursts from the screen's middle as a handful of icons, which fly to its counter and pay it in shares.
#pragma once

#include "game/ui/layout.h"

enum class Currency;

class RewardShower : public Node {
public:
    struct Flight {
        std::string picture;
        ui::Spot target = ui::top();
        int count = 10;
        float scale = 1.5f;
        /// The area over which the icons scatter.
        int width = 90;
        int height = 120;
    };
    using Pay = std::function<void(double share)>;

    /// The shares add up to exactly `amount`. `onPaid` follows the last of them, which arrives within 1.24 seconds.
    static RewardShower* start(Node* layer, const Flight& flight, double amount, Pay pay,
                               std::function<void()> onPaid = {});

    /// Pays `amount` of the currency at once, so that the next write of the save keeps it, and shows it arriving at
    /// the counters in the shares. An icon that pulses pulses with each.
    static RewardShower* startPaid(Node* layer, const Flight& flight, Currency currency, double amount, bool pulses);

    RewardShower(int count, double amount, Pay pay, std::function<void()> onPaid);

    /// Pays what is still in the air at once. It happens by itself when the layer closes or is covered, so `pay` and
    /// `onPaid` may be called then.
    void settle();
    void onExit() override { settle(); }

private:
    void launchIcon(const Flight& flight);
    void arrive();

    int iconsLeft_;
    double share_;
    double unpaid_;
    Pay pay_;
    std::function<void()> onPaid_;
};
