#include "game/combat/units/hit_labels.h"

#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "game/core/engine_names.h"
#include "game/core/format.h"
#include "game/core/name_info.h"

namespace {

/// Heights count from the top of the body.
struct Motion {
    float popScale;
    float settledScale;
    float popSeconds = 0.1f;
    float from = -30;
    float to = 50;
};

constexpr Motion kPlainNumber{.popScale = 1.5f, .settledScale = 1};
constexpr Motion kLargeNumber{.popScale = 2, .settledScale = 1.5f};
constexpr Motion kKillMark{.popScale = 2, .settledScale = 1, .from = -10, .to = 70};
constexpr Motion kMissMark{.popScale = 2.5f, .settledScale = 2, .popSeconds = 0.2f, .to = 10};

constexpr int kNumberZ = 1000;
constexpr int kMarkZ = 1001;
/// Of the digit sheet's own size. Long numbers shrink further, so that a critical hit stays on the screen.
constexpr float kNumberSize = 0.75f;
constexpr float kWidestNumber = 64;
constexpr float kBonusDelay = 0.2f;

constexpr Color kCriticalColor{255, 0, 0};
constexpr Color kKillColor{255, 0, 255};

Color colorOf(int element) {
    switch (element) {
        case NAMEINFO::kElementFire: return {255, 0, 0};
        case NAMEINFO::kElementTree: return {30, 255, 0};
        case NAMEINFO::kElementWater: return {0, 150, 255};
        case NAMEINFO::kElementDark: return {120, 0, 120};
        case NAMEINFO::kElementLight: return {255, 200, 0};
        default: return kWhite;
    }
}

void floatUp(Node* label, Node* body, int z, const Motion& motion, float delay = 0) {
    const Size size = body->getContentSize();
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(size.width / 2, size.height + motion.from);
    label->setScale(0);
    body->addChild(label, z);
    label->runAction(act::sequence({
        act::delay(delay),
        act::spawn({act::easeBackOut(act::scaleTo(motion.popSeconds, motion.popScale)), act::fadeIn(0.2f)}),
        act::spawn({act::scaleTo(0.1f, motion.settledScale),
                    act::easeOut(act::moveTo(0.5f, {size.width / 2, size.height + motion.to}), 4)}),
        act::delay(0.1f),
        act::removeSelf(),
    }));
}

/// Returns how high the number stands once settled.
float showNumber(Node* body, double amount, Color color, const Motion& motion, float delay = 0) {
    Label* number = Label::createWithCharMap(formatText("%.0f", amount), "ui/battle/font_number_02.png", {40, 57}, '0');
    number->setColor(color);
    const float size = std::min(kNumberSize, kWidestNumber / number->getContentSize().width);
    Motion fitted = motion;
    fitted.popScale *= size;
    fitted.settledScale *= size;
    floatUp(number, body, kNumberZ, fitted, delay);
    return number->getContentSize().height * fitted.settledScale;
}

}  // namespace

void showHitLabels(Node* body, const rules::Hit& hit, int element) {
    using enum rules::Hit::Kind;
    float numberHeight = 0;
    switch (hit.kind) {
        case Miss: floatUp(Sprite::create("text_miss.png"), body, kMarkZ, kMissMark); break;
        case Normal: numberHeight = showNumber(body, hit.amount, kWhite, kPlainNumber); break;
        case Critical: numberHeight = showNumber(body, hit.amount, kCriticalColor, kLargeNumber); break;
        case InstantKill:
            numberHeight = showNumber(body, hit.amount, kKillColor, kLargeNumber);
            floatUp(Sprite::create("one_kill.png"), body, kMarkZ, kKillMark);
            break;
    }
    if (hit.elementBonus) {
        // The element's share rises a line beneath the blow's number: on the same line, the two digits ran together
        // into one long number.
        Motion motion = hit.kind == Critical ? kLargeNumber : kPlainNumber;
        motion.from -= numberHeight;
        motion.to -= numberHeight;
        showNumber(body, *hit.elementBonus, colorOf(element), motion, kBonusDelay);
    }
}
