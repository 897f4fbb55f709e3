// The base of every dialog, panel and overlay: a modal layer that dims what lies beneath it, takes every touch, and
// reports a result code to its opener. Popups come from the popup manager (see popup_manager.h).
#pragma once

#include "engine/scene/layer.h"
#include "game/core/engine_names.h"
#include "game/core/name_info.h"

class Custom_Pop : public Layer {
public:
    using Callback = std::function<void(Custom_Pop* popup)>;
    using ResultCallback = std::function<void(Custom_Pop* popup, int result)>;

    ~Custom_Pop() override;

    // Life cycle
    /// Builds the popup; the manager calls it once.
    void init() { onInit(); }
    /// Puts the popup on top of `parent`, whose own touches stop meanwhile; with null, on top of the running scene.
    virtual void showPopup(Node* parent);
    /// Takes the popup down. Only the manager calls it; override it to tidy up, and call this one last.
    virtual void closePopup();
    /// Has the manager take the popup down and forget it. The object lives until the end of the frame.
    void close();
    /// For the hub's panels, which are made with the hub and hidden at once: on stage without waiting for their
    /// pictures, which a hidden panel does not draw.
    void showAsPanel(Node* parent);
    /// For the hub's panels, which are shown once and never closed: out of sight and of input, and back again. A panel
    /// comes back in sight as a popup comes on stage, once the window holds its pictures.
    void hide();
    void reveal();
    /// Whether it was shown as one of the hub's panels.
    bool isPanel() const { return isPanel_; }
    /// In sight, or on its way there while the window readies its pictures: what "a popup is open" means to the back
    /// key, the messages and whatever else asks.
    bool isInSight() const;

    // Results
    void setCallBackFunc(Callback callback) { callback_ = std::move(callback); }
    void setCallBackFunc2(ResultCallback callback) { resultCallback_ = std::move(callback); }
    int getResult() const { return result_; }
    /// Stores the result and tells the opener, who usually closes the popup.
    void report(int result);
    void onCallBackFunc();
    /// What a button does whose tag is its result code.
    void onBtnClickCallbackFnc(Node* sender, TouchPhase phase);

    /// The back key stays locked while any popup on stage holds the lock; closing lets go of it.
    void lockBackKey(bool locked = true);

    // What openers and server replies may ask of any popup
    virtual void setInventory(int /*page*/) {}
    virtual void setEquipment() {}
    virtual void setTab(int /*tab*/) {}
    virtual void initList(NAMEINFO::E_HELP_TYPE) {}
    virtual void setList(NAMEINFO::E_HELP_TYPE) {}
    virtual void setUpdate() {}
    /// Whether the popup is still showing something arrive, which words over it would hide: a server's box that waits
    /// for the screen waits for it too.
    virtual bool showsAnArrival() const { return false; }

    bool onTouchBegan(const Touch&) override { return true; }
    // An override must call these two.
    void onEnter() override { lockBackKey(locksBackKey_); }
    void onExit() override { backKeyHold_.reset(); }

protected:
    /// Builds the screen.
    virtual void onInit() {}
    /// For a later onCallBackFunc.
    void setResult(int result) { result_ = result; }
    /// The layer that the popup was shown over, if it is still there.
    Node* parentLayer() const { return parentLayer_; }

private:
    /// On stage once the window holds its pictures, if `waitsForPictures`; at once else.
    void show(Node* parent, bool waitsForPictures);
    /// Calls `inSight` once the window holds the pictures that the popup shows, or at once if it is not to wait;
    /// meanwhile a cover over `host` takes the touches and the back key. A showing, hiding or closing after it voids
    /// it.
    void comeInSight(Node& host, bool waitsForPictures, std::function<void()> inSight);
    void enableInput();
    void removeCover();
    void stopWaiting();

    Callback callback_;
    ResultCallback resultCallback_;
    Weak<Node> parentLayer_;
    /// Over the screen while the popup waits to come on stage.
    Weak<Node> cover_;
    /// Keeps the back key from the screen beneath while the popup waits for its pictures.
    std::shared_ptr<const void> coverHold_;
    /// Counts the showings asked for and the closing, so that a showing that waits knows whether it still stands.
    int showings_ = 0;
    bool waiting_ = false;
    bool isPanel_ = false;
    std::shared_ptr<const void> backKeyHold_;
    int result_ = 0;
    bool locksBackKey_ = false;
};
