// Beneath an opponent's sheet: the button that starts a duel for a ticket, the tickets left with the countdown to
// their daily refill, and the search for another opponent for diamonds. The competition and the opponent search
// show the same block; they differ in when the start acts, what the countdown waits for and when it refills.
#pragma once

#include <functional>

#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"

class CoolDown;

class DuelStart : public Node {
public:
    /// The tickets a day brings, and the most that the player can hold.
    static constexpr int kTickets = 10;
    static constexpr int kSearchPrice = 10;
    /// Added to the next refill that the server named, which the countdown reaches this much later.
    static constexpr int kRefillOffset = 57600;

    struct Terms {
        /// As the finger comes down, rather than when it lifts.
        bool startsOnPress = false;
        /// Whether the countdown also runs for spent ladder and mirror entries.
        bool countsForLadders = false;
        /// Whether a refill that is due at opening gives the tickets back at once, or leaves that to the server.
        bool refillsAtOnce = false;
        /// Below the two buttons.
        float countdownY = -27;
        /// After every refill: the rows that show entries rewrite them.
        std::function<void()> onRefill;
    };

    /// On `popup`, whose close and messages it uses.
    DuelStart(Custom_Pop* popup, Terms terms);

    /// "( 7 / 10 )".
    void showTickets();
    /// Of the countdown to the refill; 0 where none runs.
    int secondsLeft() const;

private:
    void addStart();
    void addSearch();
    void startCountdown();
    void showCountdown(int seconds);
    void refill(bool givesTicketsBack);

    void start();
    void askToSearch();
    void search();

    Custom_Pop* popup_;
    Terms terms_;
    Label* tickets_ = nullptr;
    Label* countdown_ = nullptr;
    CoolDown* coolDown_ = nullptr;
};
