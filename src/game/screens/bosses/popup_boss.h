// The boss hub: the twenty boss stages, the three raids and the weekly bosses of the day, each on its tab, with the
// six-hour countdown after which every stage has its three entries again, the swing switch and the difficulty.
// The entry boxes report here, and the hub checks, spends, closes itself and starts the battle.
#pragma once

#include "game/battle/modes/back_to_hub.h"
#include "game/screens/bosses/banner_row.h"
#include "game/ui/tabbed_popup.h"

class CoolDown;

class PopupBoss final : public TabbedPopup, public EntryOwner {
public:
    using enum boss_hub::Tab;
    /// The period after the first boss battle of a refill, after which all stages are refilled.
    static constexpr int kResetPeriod = 21600;
    static constexpr int kWeeklyTabLevel = 25;

    /// Lights the tab; the swing switch and the difficulty belong to the stages.
    void setTab(int tab) override;
    void onEntryResult(Custom_Pop* entry) override;

    /// The weekly bosses that a weekday offers (1 Monday to 7 Sunday; 0 while the server has not said).
    static std::vector<int> weeklyBossesOf(int weekday);

private:
    void onInit() override;
    void addTopBar(Node* board);
    void addCountdown(Node* board);
    void addSwingButton(Node* board);
    void addDifficulty(Node* board);
    void fillLists();

    // The countdown
    void showTimeLeft(int seconds);
    void showRefilled();
    void refill();
    void resetForTesting();
    /// Once a second: the counts follow entries spent or refilled.
    void updateTime();

    // Starting
    bool mayStart(int entriesLeft) const;
    void enterBossStage();
    void enterWeeklyBoss();
    void enterRaid();
    /// Closes the hub for the battle that starts.
    void leave();

    Label* countdown_ = nullptr;
    CoolDown* coolDown_ = nullptr;
    C_Button* swing_ = nullptr;
    Node* difficultyBox_ = nullptr;
    Label* difficulty_ = nullptr;
    bool leaving_ = false;
};
