// The bar along the top edge of the hub and of every battle: level, experience, currencies and the two boosts.
#pragma once

#include <optional>

#include "game/ui/boost_countdown.h"
#include "game/ui/message_queue.h"

class StatusBar : public Sprite, public ui::ScreenBar {
public:
    /// Hangs a bar from the top of `parent`. Messages appear on `screen`.
    static StatusBar* addTo(Node* parent, Node* screen, BoostCountdown::Warnings expWarnings = {});
    /// Gains pulse the icons of the bar that last came on stage, so the hub's takes over again after a battle.
    void onEnter() override;
    /// Gains pulse no bar's icons any more.
    static void releaseIcons();

    C_Button* addCornerButton(const std::string& picture, std::function<void()> onTap);
    void updateText();

    BoostCountdown& vipBoost() const { return *vip_; }
    BoostCountdown& expBoost() const { return *exp_; }

private:
    /// What the bar shows, as read from the player. A battle asks the bar ten times a second, and it is made again only
    /// when one of these has changed.
    struct Readings {
        double gold, diamonds, enhanceRolls, soulStones;
        int level;
        double experience, nextLevelAt;
        float percent;
        bool operator==(const Readings&) const = default;
    };

    void addCurrencies();
    void addExperience();
    void show(const Readings& readings);

    BoostCountdown* vip_ = nullptr;
    BoostCountdown* exp_ = nullptr;
    Sprite* goldIcon_ = nullptr;
    Sprite* diamondIcon_ = nullptr;
    Sprite* enhanceRollIcon_ = nullptr;
    Sprite* soulStoneIcon_ = nullptr;
    Label* gold_ = nullptr;
    Label* diamonds_ = nullptr;
    Label* enhanceRolls_ = nullptr;
    Label* soulStones_ = nullptr;
    Label* level_ = nullptr;
    Label* experience_ = nullptr;
    ProgressTimer* experienceBar_ = nullptr;
    std::optional<Readings> shown_;
};
