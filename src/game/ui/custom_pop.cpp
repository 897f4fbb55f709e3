#include "game/ui/custom_pop.h"

#include "engine/scene/director.h"
#include "game/player/data_manager.h"
#include "game/ui/popup_manager.h"

Custom_Pop::~Custom_Pop() {
    if (auto* manager = C_POPUP_MGR::getInstance()) manager->forget(this);
}

void Custom_Pop::showPopup(Node* parent) {
    addChild(ColorLayer::create(kBlack.withAlpha(150)), kBottomZ);
    parentLayer_ = parent;
    if (parent) parent->setTouchEnabled(false);
    if (Node* host = parent ? parent : director().getRunningScene()) host->addChild(this, kTopZ);
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

void Custom_Pop::closePopup() {
    setTouchEnabled(false);
    if (parentLayer_) parentLayer_->setTouchEnabled(true);
    removeAllChildren();
    removeFromParent();
}

void Custom_Pop::close() {
    popups().deletePopup(this);
}

void Custom_Pop::hide() {
    setVisible(false);
    setTouchEnabled(false);
    setKeyboardEnabled(false);
    if (parentLayer_) parentLayer_->setTouchEnabled(true);
}

void Custom_Pop::reveal() {
    setVisible(true);
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

void Custom_Pop::lockBackKey(bool locked) {
    locksBackKey_ = locked;
    backKeyHold_ = locked && isRunning() ? player().holdBackKey() : nullptr;
}

void Custom_Pop::report(int result) {
    result_ = result;
    onCallBackFunc();
}

void Custom_Pop::onCallBackFunc() {
    // Copies, because a callback may bind another in its place.
    if (const Callback callback = callback_) callback(this);
    if (const ResultCallback callback = resultCallback_) callback(this, result_);
}

void Custom_Pop::onBtnClickCallbackFnc(Node* sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended) report(sender->getTag());
}
