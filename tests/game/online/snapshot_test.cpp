/*
 * A player's record arrives as JSON that may be forged or incomplete, and these tests fix what a
 * `Snapshot` makes of it. Each test parses a literal text and reads it through the same two steps
 * as `read` below. Members of the wrong kind become zero, empty or absent, and numbers beyond
 * their range are held at a limit or dropped, so one bad member does not spoil the others.
 */
#include "game/online/snapshot.h"

#include <gtest/gtest.h>

#include "game/core/json_reader.h"

namespace {

Snapshot read(std::string_view text) {
    return Snapshot::read(JsonReader::parse(text));
}

std::vector<int> petTypes(std::string_view text) {
    std::vector<int> types;
    for (const auto& pet : read(text).pets) types.push_back(pet.type);
    return types;
}

// The selected count, the length of the list and the five slots each limit the pets: a count of 99
// with six types still gives five.
TEST(Snapshot, PetsStayWithinSlotsListsAndKinds) {
    using Types = std::vector<int>;
    EXPECT_EQ(petTypes(R"({"select_pet_count":2,"pet_type":[1,4,0,0,0],"pet_level":[1,1,1,1,1]})"), (Types{1, 4}));
    EXPECT_EQ(petTypes(R"({"select_pet_count":99,"pet_type":[1,2,3,4,5,6],"pet_level":[1,1,1,1,1,1]})"),
              (Types{1, 2, 3, 4, 5}));
    // A guild member's record has no levels: the pets come without them.
    EXPECT_EQ(petTypes(R"({"select_pet_count":3,"pet_type":[1,2,3],"pet_level":[1]})"), (Types{1, 2, 3}));
    EXPECT_EQ(petTypes(R"({"select_pet_count":2,"pet_type":[3,4]})"), (Types{3, 4}));
    // A kind outside the known ones is dropped and the rest move up: of -1, 15 and 16 only 15
    // remains.
    EXPECT_EQ(petTypes(R"({"select_pet_count":3,"pet_type":[-1,15,16],"pet_level":[1,1,1]})"), (Types{15}));
    EXPECT_EQ(petTypes(R"({"select_pet_count":1,"pet_type":{"a":1},"pet_level":[1]})"), Types{});
}

TEST(Snapshot, ForgedStatsAndPowerStayWithinWhatASheetCanShow) {
    const Snapshot snapshot =
        read(R"({"hp":1e308,"mp":-1e308,"acc":1e300,"attack_power_now":1e300,"attack_power":-1})");
    // An overlarge number is held at a high limit and not thrown away, so the result has to lie
    // between the two bounds. Mana may go below zero, but a power of -1 reads as 0.
    EXPECT_GT(snapshot.stats.hp, 1e12);
    EXPECT_LE(snapshot.stats.hp, 1e15);
    EXPECT_GE(snapshot.stats.mp, -1e15);
    EXPECT_LE(snapshot.stats.accuracy, 1e15);
    EXPECT_LE(snapshot.currentPower, 1e15);
    EXPECT_EQ(snapshot.highestPower, 0);
}

TEST(Snapshot, WrongKindsAndForgedIndicesReadAsNothing) {
    const Snapshot snapshot = read(R"({"hp":"lots","mp":[1],"def":12.5,"user_name":{},"select_skill":[7,16,-1],
        "select_skill_level":[2000000000,5,5],"potion_ea":[-4],"item_ring":"x","item_belt":[0],"item_boots":[3,2]})");
    EXPECT_EQ(snapshot.stats.hp, 0);
    EXPECT_EQ(snapshot.stats.mp, 0);
    EXPECT_EQ(snapshot.stats.defence, 12.5);
    EXPECT_EQ(snapshot.name, "");
    // Index 7 is accepted with its level cut down, while 16 and -1 fall back to 0.
    EXPECT_EQ(snapshot.skills[0].index, 7);
    EXPECT_LT(snapshot.skills[0].level, 10000);
    EXPECT_EQ(snapshot.skills[1].index, 0);
    EXPECT_EQ(snapshot.skills[2].index, 0);
    EXPECT_EQ(snapshot.potions[0].count, 0);
    // Only the boots are an item: the ring is a string, and the belt's list has one number where
    // the boots have two. The second of those is the grade.
    EXPECT_EQ(std::ranges::count_if(snapshot.items, [](const auto& item) { return item.has_value(); }), 1);
    EXPECT_EQ(snapshot.items[4].value().grade, 2);
}

}  // namespace
