#include "game/combat/units/hit_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "game/core/engine_names.h"
#include "game/core/name_info.h"
#include "support/stage.h"

namespace {

using enum rules::Hit::Kind;

class HitLabels : public testing::Test, public Stage {
protected:
    HitLabels() { usePack(); }

    Node* body(float x) {
        Node* body = add(Node::create());
        body->setContentSize({40, 60});
        body->setPosition({x, 200});
        return body;
    }
};

// A blow's number and its element's share rose along one path, and a late duel read "3083173561" for 308317 and 3561.
TEST_F(HitLabels, AnElementsShareRisesClearOfItsBlowsNumber) {
    for (const rules::Hit::Kind kind : {Normal, Critical, InstantKill}) {
        SCOPED_TRACE(static_cast<int>(kind));
        scene()->removeAllChildren();
        Node* hit = body(135);
        showHitLabels(hit, {.kind = kind, .amount = 308317, .elementBonus = 3561}, NAMEINFO::kElementFire);
        int together = 0;
        for (float time = 0; time < 1; time += kFrame) {
            step();
            std::vector<Rect> numbers;
            for (const auto& child : hit->getChildren()) {
                if (dynamic_cast<const Label*>(child.get()) && child->isVisible() && child->getScaleY() > 0) {
                    numbers.push_back(child->getWorldBox());
                }
            }
            if (numbers.size() < 2) continue;
            ++together;
            EXPECT_FALSE(numbers[0].intersects(numbers[1])) << time;
        }
        EXPECT_GT(together, 10) << "the two are to be seen together";
    }
}

struct Blow {
    int frame;
    /// Of the bodies, which stand at `Beat::bodies`.
    int on;
    rules::Hit hit;
};

struct Beat {
    std::string what;
    std::vector<float> bodies;
    std::vector<Blow> blows;
    /// Whether they are near enough to have to give way; those that are not keep their own path.
    bool meet = true;
};

const rules::Hit kCritical{.kind = Critical, .amount = 308317};
const rules::Hit kOtherCritical{.kind = Critical, .amount = 335612};
const rules::Hit kPlain{.kind = Normal, .amount = 41233};

std::vector<Beat> beats() {
    std::vector<Beat> all{
        // Two duellists closer together than a critical number is wide, striking in one frame: "308317335612".
        {"criticals of two duellists in one frame", {135, 175}, {{0, 0, kCritical}, {0, 1, kOtherCritical}}},
        {"on one body in one frame", {135}, {{0, 0, kCritical}, {0, 0, kOtherCritical}, {0, 0, kPlain}}},
        {"a kill beside a critical",
         {135, 165},
         {{0, 0, {.kind = InstantKill, .amount = 90000}}, {1, 1, kCritical}, {3, 0, kPlain}}},
        {"a miss beside a critical", {135, 160}, {{0, 0, {.kind = Miss}}, {0, 1, kCritical}}},
        {"far apart", {60, 220}, {{0, 0, kCritical}, {0, 1, kOtherCritical}}, false},
    };
    // A later number rises faster than one that has almost settled, and overtook it when lifted to start above it.
    for (const int framesApart : {2, 5, 9, 14, 20, 30}) {
        all.push_back({"criticals " + std::to_string(framesApart) + " frames apart",
                       {135, 175},
                       {{0, 0, kCritical}, {framesApart, 1, kOtherCritical}}});
    }
    // A body struck faster than its labels rise: each new one gave way beneath all the others, down to the feet.
    for (const int framesApart : {6, 3, 2}) {
        Beat burst{"a burst on one body every " + std::to_string(framesApart) + " frames", {135}, {}};
        for (int frame = 0; frame < 48; frame += framesApart) {
            burst.blows.push_back({frame, 0, frame % (2 * framesApart) ? kPlain : kCritical});
        }
        all.push_back(std::move(burst));
    }
    return all;
}

/// The first frame of each fault that a beat shows.
struct Faults {
    void note(const char* fault, int frame) { first.try_emplace(fault, frame); }
    std::map<std::string, int> first;
};

// Whatever the beat, no two of its labels touch, one over another stands clear of it by more than the numbers' dark
// edges, none passes over another, and each stays over the body it hit, no lower than about a label's height beneath
// where labels start, 30 under the body's top.
TEST_F(HitLabels, LabelsOfOneBeatNeverMeetNorOvertake) {
    for (const Beat& beat : beats()) {
        SCOPED_TRACE(beat.what);
        scene()->removeAllChildren();
        std::vector<Node*> bodies;
        for (const float x : beat.bodies) bodies.push_back(body(x));
        Faults faults;
        // Of two labels, one over the other, whether the first stands higher.
        std::map<std::pair<const Node*, const Node*>, bool> above;
        int together = 0;
        // How high over its body each label rose, and how low a label's middle stood beneath where it started.
        std::map<const Node*, float> highest;
        float tallest = 0, deepest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            for (const Blow& blow : beat.blows) {
                if (blow.frame == frame) showHitLabels(bodies[blow.on], blow.hit, NAMEINFO::kElementFire);
            }
            step();
            std::vector<std::pair<const Node*, Rect>> shown;
            for (const Node* hit : bodies) {
                for (const auto& child : hit->getChildren()) {
                    if (!child->isVisible() || child->getScaleY() <= 0) continue;
                    const Rect box = child->getWorldBox();
                    tallest = std::max(tallest, box.size.height);
                    // The kill's mark stands on its own number by design.
                    const auto* sprite = dynamic_cast<const Sprite*>(child.get());
                    if (sprite && sprite->getFrame().name == "one_kill.png") continue;
                    deepest = std::max(deepest, hit->getWorldBox().maxY() - 30 - box.centre().y);
                    shown.emplace_back(child.get(), box);
                    const float height = child->getPositionY() - hit->getContentSize().height;
                    highest[child.get()] = std::max(highest.try_emplace(child.get(), height).first->second, height);
                    const float fromBody = std::abs(box.centre().x - hit->getWorldBox().centre().x);
                    if (fromBody > (box.size.width + hit->getContentSize().width) / 2) faults.note("aside", frame);
                }
            }
            together += shown.size() > 1;
            // A label that has gone may leave its place in memory to a new one.
            std::erase_if(above, [&](const auto& pair) {
                const auto isShown = [&](const Node* label) {
                    return std::ranges::count(shown, label, &decltype(shown)::value_type::first) > 0;
                };
                return !isShown(pair.first.first) || !isShown(pair.first.second);
            });
            for (size_t i = 0; i < shown.size(); ++i) {
                for (size_t j = i + 1; j < shown.size(); ++j) {
                    const Rect& a = shown[i].second;
                    const Rect& b = shown[j].second;
                    if (a.intersects(b)) faults.note("met", frame);
                    if (a.maxX() < b.minX() || b.maxX() < a.minX()) continue;
                    // Closer, equal numbers in a column run together into one block of digits.
                    if (std::max(a.minY() - b.maxY(), b.minY() - a.maxY()) < 3.5f) faults.note("close", frame);
                    const bool isAbove = a.centre().y > b.centre().y;
                    if (above.try_emplace({shown[i].first, shown[j].first}, isAbove).first->second != isAbove) {
                        faults.note("overtook", frame);
                    }
                }
            }
        }
        EXPECT_EQ(faults.first, (std::map<std::string, int>{})) << "the first frame of each";
        EXPECT_GT(together, 10) << "they are to be seen together";
        EXPECT_LE(deepest, tallest * 1.25f) << "the lowest label's middle beneath the start, and the tallest label";
        // Numbers that have no need to give way rise along their own path, to 50 over the body.
        if (!beat.meet) {
            for (const auto& [label, height] : highest) EXPECT_FLOAT_EQ(height, 50);
        }
    }
}

/// Of a colour, as the eye weighs its light.
double luminance(Color color) {
    const auto linear = [](int channel) {
        const double share = channel / 255.0;
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

/// From 1, the same light, to 21, white on black. Text reads at 4.5 or more, a large shape against its ground at 3.
double contrast(Color one, Color other) {
    const double first = luminance(one), second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The Fallen Knight's dark plate swallowed the dark element's deep purple, and the Blood Ronin's red the fire's and the
// critical blow's pure red: every number, of every kind and element, has to stand out from its own dark edge and, by
// its colour or by that edge, from the darkest and the reddest bodies that it rises over.
TEST_F(HitLabels, EveryNumberReadsOverTheDarkestAndTheReddestBody) {
    // The digits' sheet, as the pack bakes it: a fill from white down to this, which the tint multiplies, in an edge of
    // the figures' ink.
    constexpr Color kFillAtItsDarkest{207, 207, 216};
    constexpr Color kEdge{0x12, 0x0e, 0x1a};
    struct Ground {
        const char* name;
        Color color;
    };
    // The raid bosses' plates, as their rigs colour them.
    constexpr Ground kBodies[]{{"the Fallen Knight's plate", {0x3a, 0x34, 0x52}},
                               {"the Blood Ronin's plate", {0xb8, 0x2c, 0x40}}};
    for (const rules::Hit::Kind kind : {Normal, Critical, InstantKill}) {
        for (int element = NAMEINFO::kElementNone; element <= NAMEINFO::kElementLight; ++element) {
            scene()->removeAllChildren();
            Node* hit = body(135);
            showHitLabels(hit, {.kind = kind, .amount = 1200, .elementBonus = 120}, element);
            step();
            int numbers = 0;
            for (const auto& child : hit->getChildren()) {
                const auto* label = dynamic_cast<const Label*>(child.get());
                if (!label) continue;
                ++numbers;
                const Color tint = label->getColor();
                const Color fill{tint.r * kFillAtItsDarkest.r / 255, tint.g * kFillAtItsDarkest.g / 255,
                                 tint.b * kFillAtItsDarkest.b / 255};
                SCOPED_TRACE(testing::Message()
                             << "kind " << static_cast<int>(kind) << ", element " << element << ", the number "
                             << label->getString() << " in " << static_cast<int>(tint.r) << ","
                             << static_cast<int>(tint.g) << "," << static_cast<int>(tint.b));
                EXPECT_GE(contrast(fill, kEdge), 4.5) << "against its own edge";
                for (const auto& [name, color] : kBodies) {
                    EXPECT_GE(std::max(contrast(fill, color), contrast(kEdge, color)), 3) << "over " << name;
                }
            }
            EXPECT_EQ(numbers, 2) << "the blow's number and the element's share";
        }
    }
}

}  // namespace
