#include "game/ui/custom_pop.h"

#include "engine/render/pictures_shown.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "game/player/data_manager.h"
#include "game/ui/message_queue.h"
#include "game/ui/popup_manager.h"

Custom_Pop::~Custom_Pop() {
    if (auto* manager = C_POPUP_MGR::getInstance()) manager->forget(this);
}

namespace {

/// Stands over the screen while a popup waits for its pictures, so that a second tap meanwhile opens nothing more.
class WaitingCover : public Layer {
public:
    bool onTouchBegan(const Touch&) override { return true; }
};

}  // namespace

void Custom_Pop::showPopup(Node* parent) {
    show(parent, true);
}

void Custom_Pop::show(Node* parent, bool waitsForPictures) {
    addChild(ColorLayer::create(kBlack.withAlpha(150)), kBottomZ);
    parentLayer_ = parent;
    if (parent) parent->setTouchEnabled(false);
    Node* host = parent ? parent : director().getRunningScene();
    if (!host) return enableInput();
    comeInSight(*host, waitsForPictures, [this, host = Weak(host)] {
        if (!host) return;
        host->addChild(this, kTopZ);
        ui::liftMessagesOver(*host);
        enableInput();
    });
}

void Custom_Pop::comeInSight(Node& host, bool waitsForPictures, std::function<void()> inSight) {
    // A picture that the window has still to decode or upload would hold up the frame that first draws it by as long
    // as that takes, a tenth of a second for a large atlas: the popup comes in sight, and its opening begins, once the
    // window has them all. Until then the screen beneath goes on, but takes no touch.
    stopWaiting();
    const int asked = showings_;
    waiting_ = true;
    textures().whenDrawable(waitsForPictures ? picturesShown(*this) : std::vector<DrawnTexture>{},
                            [self = retain(this), asked, inSight = std::move(inSight)] {
                                if (self->showings_ != asked) return;
                                self->removeCover();
                                inSight();
                            });
    if (!waiting_) return;
    auto* cover = make<WaitingCover>();
    cover->setTouchEnabled(true);
    host.addChild(cover, kTopZ);
    cover_ = cover;
    // Nor does the back key reach it: the screen's own popup or pause would open beneath the one to come.
    coverHold_ = player().holdBackKey();
}

void Custom_Pop::removeCover() {
    waiting_ = false;
    if (cover_) cover_->removeFromParent();
    coverHold_.reset();
}

void Custom_Pop::stopWaiting() {
    ++showings_;
    removeCover();
}

void Custom_Pop::showAsPanel(Node* parent) {
    isPanel_ = true;
    show(parent, false);
}

bool Custom_Pop::isInSight() const {
    return waiting_ || (isRunning() && isVisibleInTree());
}

void Custom_Pop::enableInput() {
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

void Custom_Pop::closePopup() {
    stopWaiting();
    setTouchEnabled(false);
    if (parentLayer_) parentLayer_->setTouchEnabled(true);
    removeAllChildren();
    removeFromParent();
}

void Custom_Pop::close() {
    popups().deletePopup(this);
}

void Custom_Pop::hide() {
    stopWaiting();
    setVisible(false);
    setTouchEnabled(false);
    setKeyboardEnabled(false);
    if (parentLayer_) parentLayer_->setTouchEnabled(true);
}

void Custom_Pop::reveal() {
    if (waiting_) return;
    Node* host = getParent();
    if (isVisible() || !host) {
        setVisible(true);
        return enableInput();
    }
    comeInSight(*host, true, [this] {
        setVisible(true);
        enableInput();
    });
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
