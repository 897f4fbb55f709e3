#include "game/ui/message.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "game/ui/builders.h"
#include "game/ui/message_queue.h"
#include "game/ui/sound_manager.h"

namespace ui {
namespace {

constexpr const char* kPopSound = "sounds/pop01.mp3";

Action life(const MessageLook& look, const Action& entrance) {
    return act::sequence({entrance, act::delay(look.stay), act::fadeOut(0.5f), act::removeSelf()});
}

/// Messages wait while their layer is covered, as the hub is by a night of battles. One of each is enough.
bool waitsAlready(const Node* layer, const std::string& words) {
    if (layer->isRunning()) return false;
    return std::ranges::any_of(layer->getChildren(), [&words](const auto& child) {
        const auto* box = dynamic_cast<const MessageBox*>(child.get());
        return box && box->words() == words;
    });
}

/// The box, unseen until its turn; `appear` starts the life of the box and its contents. Null when there is no
/// scene yet, or when the same words wait there already.
MessageBox* addBox(Node* layer, const MessageLook& look, std::string words, std::function<void(MessageBox&)> appear) {
    if (!layer) layer = director().getRunningScene();
    if (!layer || waitsAlready(layer, words)) return nullptr;
    playSound(kPopSound);
    return place(make<MessageBox>(look.box, std::move(words), look.isNews, std::move(appear)))
        .at(look.at)
        .onTop()
        // Over the names and numbers that a battle's field raises over its figures, as over all else there: a number
        // that rose into a boss's shout read as part of it.
        .raised(Over::Words)
        .addTo(layer);
}

/// The contents are made first, so that the box falls due complete.
void queueAfterDelay(MessageBox* box, float delay) {
    if (delay > 0) {
        box->runAction(act::after(delay, [box] { box->becomeDue(); }));
    } else {
        box->becomeDue();
    }
}

LabelBuilder line(const Text& words, const MessageLook& look) {
    return label(words, look.fontSize).scaleX(TextSize(FontSize::Medium).scaleX).centred().opacity(0);
}

/// Runs the life on every part, each of which fades by itself.
void live(Node& box, const Action& boxLife, const Action& contentsLife) {
    box.runAction(boxLife);
    for (const auto& part : box.getChildren()) part->runAction(contentsLife);
}

}  // namespace

void toast(Node* layer, const Text& words, const MessageLook& look) {
    const auto appear = [look](MessageBox& box) {
        const Action entrance = act::fadeIn(0.1f);
        live(box, life(look, entrance), life(look, entrance));
    };
    MessageBox* box = addBox(layer, look, words, appear);
    if (!box) return;
    box->setOpacity(0);
    line(words, look).addTo(box);
    queueAfterDelay(box, look.delay);
}

void iconToast(Node* layer, const std::string& icon, const Text& words, const MessageLook& look) {
    const auto appear = [look](MessageBox& box) {
        live(box, life(look, act::spawn({act::fadeIn(0.1f), act::moveBy(0.3f, {0, 10})})),
             life(look, act::fadeIn(0.3f)));
    };
    MessageBox* box = addBox(layer, look, words, appear);
    if (!box) return;
    box->setOpacity(0);
    if (!icon.empty()) sprite(icon).scale(1.25f).at(left(20)).opacity(0).addTo(box);
    line(words, look).addTo(box);
    queueAfterDelay(box, look.delay);
}

void titledToast(Node* layer, const Text& title, const Text& words, const MessageLook& look) {
    // Whole at once when its turn comes, whatever the delay.
    const auto appear = [look](MessageBox& box) {
        const Action entrance = act::fadeIn(0.1f);
        live(box, life(look, entrance), life(look, entrance));
    };
    MessageBox* box = addBox(layer, look, title + '\n' + words, appear);
    if (!box) return;
    label(title, look.fontSize).at(centre(0, 12)).addTo(box);
    label(words, look.fontSize - 2).centred().addTo(box);
    queueAfterDelay(box, 0);
}

void animateOpening(Node* board) {
    playSound(kPopSound);
    // A board that has been fitted to a short screen opens to its fitted size.
    const float size = board->getScale();
    // The board fades in with everything on it, so that no word, cell or button stands at full strength over a panel
    // that still lets the screen beneath show through. Once open, at full strength, it changes nothing of their looks.
    board->setCascadeOpacityEnabled(true);
    board->setOpacity(0);
    board->setScale(size / 2);
    board->runAction(act::spawn({act::fadeIn(0.1f), act::easeOut(act::scaleTo(0.1f, size), 5)}), kOpeningAction);
}

void pulse(Node* icon) {
    if (!icon) return;
    icon->stopAllActions();
    icon->runAction(
        act::sequence({act::easeOut(act::scaleTo(0.1f, 1.2f), 5), act::easeOut(act::scaleTo(0.05f, 1), 5)}));
}

}  // namespace ui
