// The recharge of the energy that campaign stages cost: ten points every ten minutes of the server's clock.
#pragma once

class VareshEnergy {
public:
    static constexpr int kFull = 100;
    static constexpr int kStageCost = 10;
    static constexpr int kChargePoints = 10;
    static constexpr int kChargeSeconds = 600;
    /// In diamonds.
    static constexpr int kRefillPrice = 300;

    /// Grants the whole intervals since the stored start of the recharge, by the clock to wait by
    /// (`ServerStatus::clockToWaitBy`), and moves the start on by them; asks the server for the clock again.
    void checkChargeTime();
    /// Once a second: the same, by the clock as it is, so that what came while the game was in the background or
    /// under a battle is paid at once.
    void tick();
    /// Seconds until the next points.
    int countdown() const { return countdown_; }

    static bool coversAStage();
    /// Takes the price of a stage. Energy that was full begins to recharge from now.
    static void spendOnStage();
    /// Spends, and the countdown follows.
    void payForStage();
    /// False, and nothing changes, with too few diamonds.
    bool buyRefill();

private:
    void recount(int clock);

    int countdown_ = 0;
};
