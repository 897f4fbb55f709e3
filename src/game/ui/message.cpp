#include "game/ui/message.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/render/nine_slice.h"
#include "engine/scene/director.h"
#include "game/ui/builders.h"
#include "game/ui/sound_manager.h"

namespace ui {
namespace {

constexpr const char* kPopSound = "sounds/pop01.mp3";
constexpr int kToastLineTag = 7001;

Action life(const MessageLook& look, const Action& entrance) {
    return act::sequence(
        {act::delay(look.delay), entrance, act::delay(look.stay), act::fadeOut(0.5f), act::removeSelf()});
}

/// Null when there is no scene yet.
Node* addBox(Node* layer, const MessageLook& look, const Action& entrance) {
    if (!layer) layer = director().getRunningScene();
    if (!layer) return nullptr;
    playSound(kPopSound);
    return place(make<NineSlice>("images/message_box.png", look.box))
        .at(look.at)
        .onTop()
        .run(life(look, entrance))
        .addTo(layer);
}

LabelBuilder line(const Text& words, const MessageLook& look) {
    return label(words, look.fontSize).scaleX(TextSize(FontSize::Medium).scaleX).centred().opacity(0);
}

/// Messages wait while their layer is covered, as the hub is by a night of battles. One of each is enough.
void dropWaitingToast(Node* layer, const Text& words) {
    if (!layer || layer->isRunning()) return;
    const auto saysTheSame = [&words](const auto& box) {
        const auto* said = dynamic_cast<const Label*>(box->getChildByTag(kToastLineTag));
        return said && said->getString() == words;
    };
    const auto& boxes = layer->getChildren();
    if (const auto found = std::ranges::find_if(boxes, saysTheSame); found != boxes.end()) (*found)->removeFromParent();
}

}  // namespace

void toast(Node* layer, const Text& words, const MessageLook& look) {
    dropWaitingToast(layer, words);
    const Action entrance = act::fadeIn(0.1f);
    Node* box = addBox(layer, look, entrance);
    if (!box) return;
    box->setOpacity(0);
    line(words, look).run(life(look, entrance)).addTo(box)->setTag(kToastLineTag);
}

void iconToast(Node* layer, const std::string& icon, const Text& words, const MessageLook& look) {
    Node* box = addBox(layer, look, act::spawn({act::fadeIn(0.1f), act::moveBy(0.3f, {0, 10})}));
    if (!box) return;
    box->setOpacity(0);
    const Action contents = life(look, act::fadeIn(0.3f));
    if (!icon.empty()) sprite(icon).scale(1.25f).at(left(20)).opacity(0).run(contents).addTo(box);
    line(words, look).run(contents).addTo(box);
}

void titledToast(Node* layer, const Text& title, const Text& words, const MessageLook& look) {
    MessageLook atOnce = look;
    atOnce.delay = 0;
    const Action entrance = act::fadeIn(0.1f);
    Node* box = addBox(layer, atOnce, entrance);
    if (!box) return;
    label(title, look.fontSize).at(centre(0, 12)).run(life(atOnce, entrance)).addTo(box);
    label(words, look.fontSize - 2).centred().run(life(atOnce, entrance)).addTo(box);
}

void animateOpening(Node* board) {
    playSound(kPopSound);
    board->setOpacity(0);
    board->setScale(0.5f);
    board->runAction(act::spawn({act::fadeIn(0.1f), act::easeOut(act::scaleTo(0.1f, 1), 5)}));
}

void pulse(Node* icon) {
    if (!icon) return;
    icon->stopAllActions();
    icon->runAction(
        act::sequence({act::easeOut(act::scaleTo(0.1f, 1.2f), 5), act::easeOut(act::scaleTo(0.05f, 1), 5)}));
}

}  // namespace ui
