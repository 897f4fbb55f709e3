// The layers and buttons of the running screens, and the lock on the back key. A pointer reads null once its node is
// gone.
#pragma once

#include <memory>

#include "game/player/node_types.h"

/// Keeps the back key locked for as long as it, or a copy, lives.
using BackKeyHold = std::shared_ptr<const bool>;

namespace family {

class SceneLinks {
public:
    void setMainLoadingSceneLayer(Weak<Layer> layer) { nicknameLayer_ = layer; }
    Layer* getMainLoadingSceneLayer() const { return nicknameLayer_; }
    void setMainSceneLayer(Weak<Layer> layer) { hubLayer_ = layer; }
    Layer* getMainSceneLayer() const { return hubLayer_; }
    void setBgLayer(Weak<Layer> layer) { hubBackground_ = layer; }
    Layer* getBgLayer() const { return hubBackground_; }
    void setUILayer(Weak<Layer> layer) { uiLayer_ = layer; }
    Layer* getUILayer() const { return uiLayer_; }

    void setPostBtnPointer(Weak<C_Button> button) { giftBoxButton_ = button; }
    C_Button* getPostBtnPointer() const { return giftBoxButton_; }
    void setQuestBtnPointer(Weak<C_Button> button) { questButton_ = button; }
    C_Button* getQuestBtnPointer() const { return questButton_; }

    // The back key is locked while the switch is on or any hold lives.
    void setBackKeyLock(bool locked) { backKeySwitch_ = locked; }
    [[nodiscard]] BackKeyHold holdBackKey() const { return backKeyHolds_; }
    bool getBackKeyLock() const { return backKeySwitch_ || isBackKeyHeld(); }
    /// Whether a hold, rather than the switch, locks it.
    bool isBackKeyHeld() const { return backKeyHolds_.use_count() > 1; }
    void setBackKeyCount(int presses) { backKeyPresses_ = presses; }
    int getBackKeyCount() const { return backKeyPresses_; }

private:
    Weak<Layer> nicknameLayer_, hubLayer_, hubBackground_, uiLayer_;
    Weak<C_Button> giftBoxButton_, questButton_;
    bool backKeySwitch_ = false;
    int backKeyPresses_ = 0;
    BackKeyHold backKeyHolds_ = std::make_shared<const bool>();
};

}  // namespace family
