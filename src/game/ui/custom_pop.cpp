#include "game/ui/custom_pop.h"

#include "engine/render/pictures_shown.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "game/player/data_manager.h"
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
    // A picture that the window has still to decode or upload would hold up the frame that first draws it by as long
    // as that takes, a tenth of a second for a large atlas: the popup comes on stage, and its opening begins, once the
    // window has them all. Until then the screen beneath goes on, but takes no touch.
    const int asked = ++showings_;
    textures().whenDrawable(waitsForPictures ? picturesShown(*this) : std::vector<TextureRef>{},
                            [self = retain(this), host = Weak(host), asked] {
                                self->removeCover();
                                if (!host || self->showings_ != asked) return;
                                host->addChild(self.get(), kTopZ);
                                self->enableInput();
                            });
    if (getParent() || showings_ != asked) return;
    auto* cover = make<WaitingCover>();
    cover->setTouchEnabled(true);
    host->addChild(cover, kTopZ);
    cover_ = cover;
    // Nor does the back key reach it: the screen's own popup or pause would open beneath the one to come.
    coverHold_ = player().holdBackKey();
}

void Custom_Pop::removeCover() {
    if (cover_) cover_->removeFromParent();
    coverHold_.reset();
}

void Custom_Pop::showAsPanel(Node* parent) {
    show(parent, false);
}

void Custom_Pop::enableInput() {
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

void Custom_Pop::closePopup() {
    ++showings_;
    removeCover();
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
