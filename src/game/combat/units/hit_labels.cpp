#include "game/combat/units/hit_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "game/core/engine_names.h"
#include "game/core/format.h"
#include "game/core/name_info.h"
#include "game/ui/builder.h"

namespace {

using engine::Weak;

constexpr const char* kNumbers = "ui/battle/font_number_02.png";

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

constexpr float kFadeSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kRiseEase = 4;
constexpr float kStandSeconds = 0.1f;

constexpr int kNumberZ = 1000;
constexpr int kMarkZ = 1001;
/// Of the digit sheet's own size. Long numbers shrink further, so that a critical hit stays on the screen.
constexpr float kNumberSize = 0.75f;
constexpr float kWidestNumber = 64;
constexpr float kBonusDelay = 0.2f;

/// The pop runs past its scale by a tenth at most.
constexpr float kOvershoot = 1.1f;
/// The least space between two hit labels, in points. Side by side it is wider, or two numbers on one line read as one
/// long number.
constexpr float kApartAcross = 24;
/// Above each other, apart by more than the numbers' own dark edges, or equal numbers in a column run together.
constexpr float kApartUp = 4;
constexpr float kSlack = 0.01f;

// The tints are light enough to stand out from the digits' dark edge and from the darkest armour, and the edge sets
// them off the reddest: a pure red, magenta or blue, or the dark element's deep purple, sank into a dark or a red body.
constexpr Color kCriticalColor{255, 120, 100};
constexpr Color kKillColor{255, 90, 255};

Color colorOf(int element) {
    switch (element) {
        case NAMEINFO::kElementFire: return kCriticalColor;
        case NAMEINFO::kElementTree: return {30, 255, 0};
        case NAMEINFO::kElementWater: return {60, 180, 255};
        case NAMEINFO::kElementDark: return {210, 130, 255};
        case NAMEINFO::kElementLight: return {255, 200, 0};
        default: return kWhite;
    }
}

float popEnds(const Motion& motion) {
    return std::max(motion.popSeconds, kFadeSeconds);
}

/// Its pop, fade and end; where it stands is the flight's.
Action popAndGo(const Motion& motion, float delay) {
    return act::sequence({
        act::delay(delay),
        act::spawn({act::easeBackOut(act::scaleTo(motion.popSeconds, motion.popScale)), act::fadeIn(kFadeSeconds)}),
        act::spawn({act::scaleTo(kSettleSeconds, motion.settledScale), act::delay(kRiseSeconds)}),
        act::delay(kStandSeconds),
        act::removeSelf(),
    });
}

const Node* screenOf(const Node* node) {
    while (node->getParent()) node = node->getParent();
    return node;
}

/// Where each body that carries labels stands on its screen, worked out once for a settling of them all: their moves
/// move no body, and a body's place is the product of every node above it.
class Bodies {
public:
    engine::Transform toWorld(const Node* body) {
        const auto known = std::ranges::find(known_, body, &Known::body);
        if (known != known_.end()) return known->toWorld;
        return known_.emplace_back(Known{body, body->toWorld()}).toWorld;
    }

private:
    struct Known {
        const Node* body;
        engine::Transform toWorld;
    };
    std::vector<Known> known_;
};

/// A hit's label on its way up, with the mark that rides on it. Each rises as its own motion says, unless that would
/// bring it against a label that stands higher: then it rises beneath that one, as fast as it does, and what is
/// beneath gives way in turn. So no label touches another, none overtakes one above it, and a later number, which
/// rises faster, never runs into an earlier one or stands beside it to read as one long number with it. None gives way
/// further than its own height below where it starts: on a body that is hit faster than its labels rise, the oldest in
/// the way goes at once instead, or the newest would stack down the body to its feet.
class Flight {
public:
    struct Part {
        Weak<Node> node;
        Motion motion;
        Vec2 start;
        Vec2 end;
    };

    Flight(std::vector<Part> parts, float delay)
        : parts_(std::move(parts)), delay_(delay), launched_(engine::director().frameCount()) {}

    /// The first part's flight carries the rest.
    static void launch(std::vector<Part> parts, float delay) {
        auto flight = std::make_shared<Flight>(std::move(parts), delay);
        for (size_t i = 1; i < flight->parts_.size(); ++i) {
            flight->parts_[i].node->runAction(popAndGo(flight->parts_[i].motion, delay));
        }
        const Action own = popAndGo(flight->parts_.front().motion, delay);
        flight->parts_.front().node->runAction(
            act::spawn({own, act::tween(own.duration(), 0, own.duration(), [flight](float at) { flight->tick(at); })}));
        all().push_back(std::move(flight));
    }

private:
    static std::vector<std::shared_ptr<Flight>>& all() {
        static std::vector<std::shared_ptr<Flight>> flights;
        std::erase_if(flights, [](const auto& flight) { return !flight->isUp(); });
        return flights;
    }

    bool isUp() const {
        const Node* label = parts_.front().node;
        return label && label->getParent();
    }

    bool isShown() const { return isUp() && !gone_ && started_ && at_ >= delay_; }

    /// Out of sight at once; its nodes leave at the end of their own motion.
    void go() {
        gone_ = true;
        for (const Part& part : parts_) {
            if (Node* node = part.node) node->setVisible(false);
        }
    }

    /// The first flight to move in a frame moves them all, top first, each with what stands above it already placed.
    void tick(float at) {
        const std::uint64_t frame = engine::director().frameCount();
        if (movedIn_ != frame) settleAll(*this, at - at_, frame);
        at_ = at;
    }

    /// Moves each flight that moved in the frame before, by the seconds of the one whose move began the frame, and
    /// those that have only just come. What came in this frame begins with the next; what stood still in the last one,
    /// as on a screen that waits, stays where it is until it moves again, and the others keep clear of it.
    static void settleAll(const Flight& mover, float seconds, std::uint64_t frame) {
        std::vector<Flight*> shown;
        for (const auto& flight : all()) {
            if (flight->launched_ == frame) continue;
            const bool moves = !flight->started_ || flight->movedIn_ + 1 == frame || flight.get() == &mover;
            if (flight->movedIn_ != frame && moves) {
                flight->started_ = true;
                flight->movedIn_ = frame;
                flight->at_ += seconds;
                flight->follow();
            }
            if (flight->isShown()) shown.push_back(flight.get());
        }
        // Those in the air by where they stood, so that one that rises fast cannot pass over another in a single frame;
        // then those that have just come, which give way to all that were there before them.
        std::ranges::stable_sort(shown, [](const Flight* higher, const Flight* lower) {
            if (!higher->height_ || !lower->height_) return higher->height_ && !lower->height_;
            return *higher->height_ > *lower->height_;
        });
        std::vector<PlacedOn> screens;
        Bodies bodies;
        for (Flight* flight : shown) {
            const Node* screen = screenOf(flight->parts_.front().node);
            auto on = std::ranges::find(screens, screen, &PlacedOn::screen);
            if (on == screens.end()) on = screens.insert(on, {screen, {}});
            Rect box = flight->box(bodies);
            flight->sinkBelow(box, on->placed, bodies);
            flight->height_ = box.centre().y;
            on->placed.push_back({box, flight});
        }
    }

    /// Each part where its own way up and what the flight has given way take it.
    void follow() {
        const float rising = std::clamp((at_ - delay_ - popEnds(parts_.front().motion)) / kRiseSeconds, 0.f, 1.f);
        const float share = std::pow(rising, 1 / kRiseEase);
        for (const Part& part : parts_) {
            if (Node* node = part.node) node->setPosition(part.start + (part.end - part.start) * share + given_);
        }
    }

    struct Placed {
        Rect box;
        Flight* flight;
    };
    /// Labels on different screens never meet: each screen's are placed among themselves.
    struct PlacedOn {
        const Node* screen;
        std::vector<Placed> placed;
    };

    /// The least it must sink to meet none of the labels placed above it on its screen, as far as it may; where that is
    /// not far enough, the oldest of those that it would meet there goes, those of its own body first.
    void sinkBelow(Rect& box, std::vector<Placed>& placed, Bodies& bodies) {
        const auto meetsAny = [&](const Rect& mine) {
            return std::ranges::any_of(placed, [&](const Placed& other) { return mine.intersects(other.box); });
        };
        float tallest = box.size.height;
        for (const Placed& other : placed) {
            if (other.box.maxX() > box.minX() && other.box.minX() < box.maxX()) {
                tallest = std::max(tallest, other.box.size.height);
            }
        }
        const float room = roomBelow(tallest, bodies);
        while (meetsAny(box)) {
            std::vector<float> depths;
            for (const Placed& other : placed) {
                if (other.box.minY() < box.maxY()) depths.push_back(box.maxY() - other.box.minY() + kSlack);
            }
            std::ranges::sort(depths);
            for (const float depth : depths) {
                if (depth > room) break;
                const Rect sunk{box.minX(), box.minY() - depth, box.size.width, box.size.height};
                if (meetsAny(sunk)) continue;
                sink(depth, bodies);
                box = sunk;
                return;
            }
            const Rect lowest{box.minX(), box.minY() - std::max(room, 0.f), box.size.width, box.size.height};
            const Node* body = parts_.front().node->getParent();
            auto oldest = placed.end();
            for (auto other = placed.begin(); other != placed.end(); ++other) {
                if (!lowest.intersects(other->box)) continue;
                const auto rank = [&](const Placed& one) {
                    return std::pair{one.flight->parts_.front().node->getParent() != body, one.flight->launched_};
                };
                if (oldest == placed.end() || rank(*other) < rank(*oldest)) oldest = other;
            }
            if (oldest == placed.end()) return;
            oldest->flight->go();
            placed.erase(oldest);
        }
    }

    /// How far it may yet sink: a label's height below the place where it starts, of the tallest over or under it, so
    /// that there is always room beneath a label that has only just come.
    float roomBelow(float height, Bodies& bodies) const {
        const Node* label = parts_.front().node;
        const engine::Transform toWorld = bodies.toWorld(label->getParent());
        const float start = toWorld.apply(parts_.front().start).y;
        return toWorld.apply(label->getPosition()).y - start + height + 2 * kSlack;
    }

    void sink(float depth, Bodies& bodies) {
        const engine::Transform toWorld = bodies.toWorld(parts_.front().node->getParent());
        const Vec2 at = toWorld.apply(parts_.front().node->getPosition());
        const Vec2 lower = toWorld.inverse().apply(at - Vec2{0, depth});
        given_ = given_ + (lower - parts_.front().node->getPosition());
        follow();
    }

    /// Of the largest that it will yet be drawn, padded: a pop still to come counts at its height.
    Rect box(Bodies& bodies) const {
        float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
        for (const Part& part : parts_) {
            const Node* node = part.node;
            if (!node || !node->getParent()) continue;
            const Size size = node->getContentSize() * largestScale(part.motion);
            const Vec2 centre = node->getPosition();
            const Rect drawn = bodies.toWorld(node->getParent())
                                   .apply(Rect{{centre.x - size.width / 2, centre.y - size.height / 2}, size});
            left = std::min(left, drawn.minX()), bottom = std::min(bottom, drawn.minY());
            right = std::max(right, drawn.maxX()), top = std::max(top, drawn.maxY());
        }
        return {left - kApartAcross / 2, bottom - kApartUp / 2, right - left + kApartAcross, top - bottom + kApartUp};
    }

    float largestScale(const Motion& motion) const {
        const float shown = at_ - delay_;
        if (shown < motion.popSeconds) return motion.popScale * kOvershoot;
        const float settling = std::clamp((shown - popEnds(motion)) / kSettleSeconds, 0.f, 1.f);
        return motion.popScale + (motion.settledScale - motion.popScale) * settling;
    }

    std::vector<Part> parts_;
    float delay_;
    std::uint64_t launched_;
    std::uint64_t movedIn_ = 0;
    bool started_ = false;
    /// Put out of sight to make room for a newer label.
    bool gone_ = false;
    /// Seconds since it was launched.
    float at_ = 0;
    /// How far it has sunk beneath its own way, in the body's points.
    Vec2 given_;
    /// Where its middle stood on the screen in the frame before.
    std::optional<float> height_;
};

Flight::Part placed(Node* label, Node* body, int z, const Motion& motion) {
    const Size size = body->getContentSize();
    const Flight::Part part{
        label, motion, {size.width / 2, size.height + motion.from}, {size.width / 2, size.height + motion.to}};
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(part.start);
    label->setScale(0);
    // Over the names and the sparks of blows raised with it, which would hide a number that rises through them.
    ui::raise(*label, ui::Over::Numbers);
    body->addChild(label, z);
    return part;
}

void showNumber(Node* body, double amount, Color color, const Motion& motion, float delay = 0,
                std::vector<Flight::Part> riders = {}) {
    Label* number = Label::createWithCharMap(formatText("%.0f", amount), kNumbers, {40, 57}, '0');
    number->setColor(color);
    const float size = std::min(kNumberSize, kWidestNumber / number->getContentSize().width);
    Motion fitted = motion;
    fitted.popScale *= size;
    fitted.settledScale *= size;
    riders.insert(riders.begin(), placed(number, body, kNumberZ, fitted));
    Flight::launch(std::move(riders), delay);
}

}  // namespace

void showHitLabels(Node* body, const rules::Hit& hit, int element) {
    using enum rules::Hit::Kind;
    switch (hit.kind) {
        case Miss: Flight::launch({placed(Sprite::create("text_miss.png"), body, kMarkZ, kMissMark)}, 0); break;
        case Normal: showNumber(body, hit.amount, kWhite, kPlainNumber); break;
        case Critical: showNumber(body, hit.amount, kCriticalColor, kLargeNumber); break;
        case InstantKill:
            showNumber(body, hit.amount, kKillColor, kLargeNumber, 0,
                       {placed(Sprite::create("one_kill.png"), body, kMarkZ, kKillMark)});
            break;
    }
    // The element's share takes its blow's own path a moment later, and gives way beneath the number as any label does.
    if (hit.elementBonus) {
        showNumber(body, *hit.elementBonus, colorOf(element), hit.kind == Critical ? kLargeNumber : kPlainNumber,
                   kBonusDelay);
    }
}

void readAheadHitNumbers() {
    engine::textures().drawAhead({engine::textures().load(kNumbers)});
}
