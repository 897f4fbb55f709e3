// The hub: the lobby between battles. It puts the bars and columns together, keeps their time and routes the results
// of popups. Battles are pushed over it, so it is also there to hear of every rewarded video.
#pragma once

#include "engine/host/plugins.h"
#include "game/ui/hub.h"

class Backdrop;
class CharacterBoard;
class HubTabBar;
class HubTopBar;
class MenuColumn;
class ModeColumn;

class MainScene final : public Hub, public AdListener, public PlayServicesListener {
public:
    static Scene* createScene();
    void init();

    // As the other screens see it
    void viewPopup(HubPanel panel, int tab, bool selectTab) override;
    void viewPopupDefault() override;
    void popCallback_Ok(Custom_Pop* popup) override;
    void setUiAnimationIn() override;
    void setTutorial() override;
    void setStat() override;
    void setVipTimeCheck() override;
    void setExpTimeCheck() override;
    bool claimAdReward(int type) override;

    // From the host
    void onKeyReleased(Key key) override;
    void reward(const std::string& placement, const std::string& currency, double amount) override;
    void onSaveGameData(bool success, const std::string& error) override;
    void onLoadGameData(const SavedGame* game, const std::string& error) override;

private:
    /// How one layer slides into its place; it leaves the way it came.
    struct Slide {
        Node* layer;
        float rise;
        float seconds;
    };

    // Building, from back to front
    void build();
    void setUiCharacter();
    void setUiTop();
    void setUiMiddle1();
    void setUiMiddle2();
    void setUiButtom();
    void startTimers();

    std::array<Slide, 6> slides() const;
    static void setAniIn(const Slide& slide);
    static void setAniOut(const Slide& slide);
    void setUiAnimationOut();

    // Timers
    /// The tabs lie above the panels, but beneath a dialog that a panel has opened.
    void orderTabBar();
    /// Five times a second: answers the other screens' flags.
    void update();
    /// Once a second: the clocks, and whatever the player's progress has made due.
    void update1();
    void catchUpAfterBattle();
    void askForReviewOnce();
    void queueStories();
    void setEpisodeScene();
    void followGuild();
    void checkPostCount();
    void setGamePlaySceneType();

    // Results (main_scene_routing.cpp)
    void respondTo(int result);
    /// Tells whether the battle starts.
    bool startInfinityBattle(bool saveFirst);
    void resetInfinity();
    void quit();

    Backdrop* backdrop_ = nullptr;
    CharacterBoard* characters_ = nullptr;
    HubTopBar* topBar_ = nullptr;
    MenuColumn* menu_ = nullptr;
    Node* band_ = nullptr;
    ModeColumn* modes_ = nullptr;
    HubTabBar* tabBar_ = nullptr;
    Node* cover_ = nullptr;
};

void registerHub();
