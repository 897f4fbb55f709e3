// The names over the fighters and the numbers that rise from them, in every kind of battle, stand over the pets that
// hover about the fighters: a pet that comes near never hides whose name it is or what a blow took. Nor do the effects
// that cover the whole field, as the spark of a blow on a fighter or the blade that a raid boss brings down beside him;
// the numbers rise through the names and the sparks, and would be lost in their white. What a boss shouts, in a box
// over his head, stands over them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver/battle_entries.h"
#include "driver/game.h"
#include "driver/screen.h"
#include "driver/script.h"
#include "engine/animation/skeleton.h"
#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "game/battle/battlefield.h"
#include "game/core/tables.h"
#include "game/player/table_columns.h"
#include "game/ui/message_queue.h"

namespace {

using engine::Node;

/// Tells when the painting of the frame comes to it: as the last child of a node, when all of that node is drawn.
struct Probe final : Node {
    void paint(engine::DrawList&, const engine::Appearance&) override { painted.push_back(this); }
    static inline std::vector<const Node*> painted;
};

const Node* probe(Node* on) {
    Node* probe = engine::make<Probe>();
    on->addChild(probe, engine::kTopZ);
    return probe;
}

void paintFrame() {
    Probe::painted.clear();
    engine::DrawList list;
    engine::director().paint(list);
}

/// Among the probes of the frame last painted; past the last for one that it did not draw.
std::ptrdiff_t paintedAt(const Node* probe) {
    return std::ranges::find(Probe::painted, probe) - Probe::painted.begin();
}

/// From the hub into the raid whose banner is `banner`, until its boss's warning shows.
void enterRaid(driver::Game& game, const std::string& banner) {
    std::ostringstream ignored;
    driver::runScript(game, R"(tap "Bosses"
wait 1
tap "Raids"
wait 0.5
tap "Enter" in ")" + banner + R"("
wait 0.5
tap "Start"
until "warning_01.png" 5
)",
                      ignored);
}

template <class T>
T* find(Node* within) {
    if (auto* found = dynamic_cast<T*>(within)) return found;
    for (const auto& child : within->getChildren()) {
        if (T* found = find<T>(child.get())) return found;
    }
    return nullptr;
}

/// The bodies on the field, and what stands on them.
struct Field {
    std::vector<Node*> pets;
    std::vector<Node*> names;
    std::vector<Node*> numbers;
    /// A fighter's spark of a blow, with the fighter's own names, which it is drawn over, and numbers, drawn over it.
    struct Spark {
        Node* spark = nullptr;
        std::vector<Node*> names;
        std::vector<Node*> numbers;
    };
    std::vector<Spark> sparks;
};

Field lookAtField() {
    static const std::set<std::string> petFigures = [] {
        std::set<std::string> files;
        for (int row = 1; row <= rowCount(Table::Pet); ++row) {
            files.insert(TableRow{Table::Pet, row}.text(PetColumn::SkeletonData));
        }
        return files;
    }();
    Field field;
    const Battlefield* battlefield = find<Battlefield>(engine::director().shownScene());
    if (!battlefield) return field;
    for (const auto& body : battlefield->unitLayer()->getChildren()) {
        if (!body->isVisible()) continue;
        const auto* figure = find<engine::Skeleton>(body.get());
        if (figure && petFigures.contains(figure->describe().text)) {
            field.pets.push_back(body.get());
            continue;
        }
        Field::Spark spark;
        for (const auto& child : body->getChildren()) {
            const auto* skeleton = dynamic_cast<const engine::Skeleton*>(child.get());
            if (skeleton && skeleton->describe().text.starts_with("images/effects/effect_hit_basic/")) {
                spark.spark = child.get();
            }
            const auto* label = dynamic_cast<const engine::Label*>(child.get());
            if (!label || !label->isVisible() || label->getOpacity() == 0) continue;
            const bool number = label->describe().letters == "ui/battle/font_number_02.png";
            (number ? field.numbers : field.names).push_back(child.get());
            (number ? spark.numbers : spark.names).push_back(child.get());
        }
        if (spark.spark && !spark.numbers.empty()) field.sparks.push_back(spark);
    }
    return field;
}

struct Battle {
    std::string_view name;
    /// Whether names stand over its fighters.
    bool named;
};

void PrintTo(const Battle& battle, std::ostream* out) {
    *out << battle.name;
}

class FighterLabels : public testing::TestWithParam<Battle> {};

TEST_P(FighterLabels, NamesAreDrawnOverEveryPetAndTheSparksOfBlowsAndRisingNumbersOverThemAll) {
    const auto& entries = driver::battleEntries();
    const auto entry = std::ranges::find(entries, GetParam().name, &driver::BattleEntry::name);
    ASSERT_NE(entry, entries.end());
    // The late player has pets to take along.
    driver::Options options{.player = driver::Player::Late};
    if (entry->clock) options.clock = *entry->clock;
    driver::Game game(options);
    std::ostringstream ignored;
    const std::string road = R"(tap "main_start_btn.png"
wait 0.5
tap "Start"
)";
    driver::runScript(game, std::string(entry->join) + (entry->entry.empty() ? road : std::string(entry->entry)),
                      ignored);

    Field field;
    game.until(
        [&] {
            field = lookAtField();
            return !field.pets.empty() && !field.numbers.empty() && (!GetParam().named || !field.names.empty()) &&
                   !field.sparks.empty();
        },
        60, "a number over a fighter beside the pets");

    std::vector<const Node*> pets, labels;
    std::map<const Node*, const Node*> probeOf;
    for (Node* pet : field.pets) pets.push_back(probe(pet));
    for (const auto& kind : {field.names, field.numbers}) {
        for (Node* label : kind) labels.push_back(probeOf[label] = probe(label));
    }
    // Shown between blows or not, a spark is drawn where it stands.
    for (const auto& spark : field.sparks) {
        spark.spark->setVisible(true);
        probeOf[spark.spark] = probe(spark.spark);
    }
    paintFrame();
    for (const Node* pet : pets) ASSERT_LT(paintedAt(pet), std::ssize(Probe::painted)) << "a pet not drawn";
    const auto lastPet = std::ranges::max(pets, {}, paintedAt);
    for (size_t i = 0; i < labels.size(); ++i) {
        const Node* label = labels[i];
        ASSERT_LT(paintedAt(label), std::ssize(Probe::painted)) << "a label not drawn";
        EXPECT_GT(paintedAt(label), paintedAt(lastPet))
            << (i < field.names.size() ? "the name " : "the number ") << label->getParent()->describe().text
            << " is drawn beneath a pet";
    }
    for (const auto& [spark, names, numbers] : field.sparks) {
        for (const Node* name : names) {
            EXPECT_LT(paintedAt(probeOf[spark]), paintedAt(probeOf[name]))
                << "the spark of a blow on " << spark->getParent()->describe().text << " covers its name";
        }
        for (const Node* number : numbers) {
            EXPECT_LT(paintedAt(probeOf[spark]), paintedAt(probeOf[number]))
                << "the spark of a blow on " << spark->getParent()->describe().text << " hides its number";
        }
    }
    // Wherever a name stands on the field, a number that rises through it is drawn over it.
    for (const Node* number : field.numbers) {
        for (const Node* name : field.names) {
            EXPECT_LT(paintedAt(probeOf[name]), paintedAt(probeOf[number]))
                << "a name is drawn over the number " << static_cast<const engine::Label*>(number)->getString();
        }
    }
}

// A blow's number rose into the raid boss's shout and read as part of what he said: the box stood beneath the numbers,
// which are raised over all else on the field.
TEST(BossShout, IsDrawnOverTheNamesAndNumbersOfTheField) {
    driver::Game game({.player = driver::Player::Mid});
    enterRaid(game, "ui/boss/raid_001.jpg");
    Field field;
    ui::MessageBox* shout = nullptr;
    game.until(
        [&] {
            field = lookAtField();
            shout = find<ui::MessageBox>(find<Battlefield>(engine::director().shownScene()));
            return shout && shout->isVisible() && !field.numbers.empty() && !field.names.empty();
        },
        60, "the boss's shout while numbers rise");

    const Node* over = probe(shout);
    std::vector<const Node*> labels;
    for (const auto& kind : {field.names, field.numbers}) {
        for (Node* label : kind) labels.push_back(probe(label));
    }
    paintFrame();
    ASSERT_LT(paintedAt(over), std::ssize(Probe::painted)) << "the shout not drawn";
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_LT(paintedAt(labels[i]), paintedAt(over))
            << (i < field.names.size() ? "a name" : "a number") << " is drawn over the shout";
    }
}

// The Frost Empress brings a great blade down beside her, over all the field, and it hid the letters of her own name.
TEST(RaidBossBlade, FallsBeneathTheBossesOwnName) {
    // A seed on which she brings it down within the minute.
    driver::Game game({.player = driver::Player::Late, .seed = 2});
    enterRaid(game, "ui/boss/raid_003.jpg");
    const std::string kName = "Lv.?? Frost Empress";
    const std::string kBlade = "images/skill/skill_set/skill_set.json";
    game.until(
        [&] {
            const auto sights = driver::look();
            const auto name = std::ranges::find(sights, kName, &driver::Sight::text);
            return name != sights.end() && std::ranges::any_of(sights, [&](const driver::Sight& sight) {
                       return sight.text == kBlade && sight.box.intersects(name->box);
                   });
        },
        60, "her blade across her name");

    std::vector<const Node*> blades;
    const Node* name = nullptr;
    const std::function<void(Node&)> walk = [&](Node& node) {
        if (node.describe().text == kBlade) blades.push_back(probe(&node));
        const auto* label = dynamic_cast<const engine::Label*>(&node);
        if (label && label->getString() == kName) name = probe(&node);
        for (const auto& child : node.getChildren()) {
            if (dynamic_cast<Probe*>(child.get()) == nullptr) walk(*child);
        }
    };
    walk(*find<Battlefield>(engine::director().shownScene()));
    ASSERT_NE(name, nullptr);
    paintFrame();
    ASSERT_LT(paintedAt(name), std::ssize(Probe::painted)) << "her name not drawn";
    for (const Node* blade : blades) EXPECT_LT(paintedAt(blade), paintedAt(name)) << "her blade covers her name";
}

INSTANTIATE_TEST_SUITE_P(SomeKinds, FighterLabels,
                         testing::Values(Battle{"road", false}, Battle{"duel", true}, Battle{"endless duel", true},
                                         Battle{"mirror", true}, Battle{"raid", true}),
                         [](const testing::TestParamInfo<Battle>& info) {
                             std::string name(info.param.name);
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
