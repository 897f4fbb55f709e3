/*
 * Builds the raid and tower damage boards from JSON replies and checks the names, order and bars
 * their rows then show. The fixture sets up the slot manager and a layer, build() hangs a board's
 * rows in that layer, and rows() and bar() read the result back from the scene nodes. Both boards
 * belong to one manager and share its top damage, so the board built last decides that value.
 * update() takes the player's damage, which can move his row and rescale the bars.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "engine/widgets/progress_timer.h"
#include "game/battle/hud/damage_board.h"
#include "game/core/json_reader.h"
#include "game/player/data_manager.h"
#include "support/ui_fixture.h"

namespace {

class DamageBoard : public UiFixture {
protected:
    DamageBoard() {
        // Must come before the first boards(), which dereferences the instance unchecked.
        C_DAMAGE_SLOT_MGR::init();
        layer = add(Layer::create());
    }
    ~DamageBoard() override {
        // Both boards are emptied while the manager still exists, because boards() needs it;
        // release() therefore comes last.
        boards().raid().deleteAllDamageSlot();
        boards().tower().deleteAllDamageSlot();
        C_DAMAGE_SLOT_MGR::release();
    }

    static C_DAMAGE_SLOT_MGR& boards() { return *C_DAMAGE_SLOT_MGR::getInstance(); }

    // `ranks` is the key under which the reply holds its list, so a tower reply needs "tower_rank"
    // passed in. Returns false when there is no list to build from.
    bool build(DamageSlotList& board, const std::string& reply, const char* ranks = "raid_rank") {
        return board.build(JsonReader::parse(reply), ranks, layer);
    }

    /// Each row as "place name damage", top to bottom.
    static std::vector<std::string> rows(const DamageSlotList& board) {
        std::vector<std::string> shown;
        for (int index = 0; index < board.getDamageSlotListSize(); ++index) {
            std::string line;
            for (const auto& part : board.getDamageSlot(index)->getSlot()->getChildren()) {
                const std::string words = part->describe().text;
                // Only labels count, and the lone ":" is dropped, so the words follow the order of
                // the row's children: "1st", "Ann", ":", "900" gives "1st Ann 900".
                if (dynamic_cast<Label*>(part.get()) && words != ":") line += (line.empty() ? "" : " ") + words;
            }
            shown.push_back(line);
        }
        return shown;
    }

    static float bar(const DamageSlotList& board, int index) {
        for (const auto& part : board.getDamageSlot(index)->getSlot()->getChildren()) {
            if (const auto* gauge = dynamic_cast<ProgressTimer*>(part.get())) return gauge->getPercentage();
        }
        // Out of a bar's range, so a row without a gauge is not mistaken for an empty bar.
        return -1;
    }

    Layer* layer = nullptr;
};

// Fay, listed sixth, gets no row: the sixth is the player's. A numeric name becomes no_name, the
// string "800" still counts as 800, an array or 1e40 reads as 0, and sixty letters are cut to ten.
TEST_F(DamageBoard, IsBuiltFromTheFirstFiveListedAndThePlayerWithDefaultsForWhatIsMissingOrWronglyTyped) {
    const std::string me = player().getUserName();
    ASSERT_TRUE(build(boards().raid(), R"({"raid_rank":[{"user_name":"Ann","damage":900},
        {"user_name":7,"damage":"800"},{"user_name":"Cid","damage":[1]},{"user_name":"Dee","damage":1e40},
        {"user_name":")" + std::string(60, 'E') +
                                           R"(","damage":50},{"user_name":"Fay","damage":40}]})"));
    // Nothing too long or too large to be true stretches a row beyond its strip.
    EXPECT_EQ(rows(boards().raid()), (std::vector<std::string>{"1st Ann 900", "2nd no_name 800", "3rd Cid 0",
                                                               "4th Dee 0", "5th EEEEEEEEEE 50", "- " + me + " 0"}));
    EXPECT_EQ(boards().getTopDamage(), 900);

    // A shorter list leaves its places to nobody.
    ASSERT_TRUE(build(boards().tower(), R"({"tower_rank":[{"user_name":"Ann","damage":10}]})", "tower_rank"));
    EXPECT_EQ(rows(boards().tower())[1], "2nd no_name 0");
}

TEST_F(DamageBoard, EachPlaceEndsASpaceBeforeItsName) {
    ASSERT_TRUE(build(boards().raid(), R"({"raid_rank":[{"user_name":"Ann","damage":5},{"user_name":"Bob","damage":4},
        {"user_name":"Cid","damage":3},{"user_name":"Dee","damage":2},{"user_name":"Eve","damage":1}]})"));
    for (int index = 0; index < C_Damage_Slot::kLastSlot; ++index) {
        std::vector<const Label*> labels;
        for (const auto& part : boards().raid().getDamageSlot(index)->getSlot()->getChildren()) {
            if (const auto* label = dynamic_cast<const Label*>(part.get())) labels.push_back(label);
        }
        // Stops the test before the two labels below are indexed.
        ASSERT_GE(labels.size(), 2u);
        const Label& place = *labels[0];
        const Label& name = *labels[1];
        // Position plus scaled width is the right edge only for a label anchored at its left.
        const float placeEnd = place.getPositionX() + place.getContentSize().width * place.getScaleX();
        // About a space apart, so that no place reads as part of its name.
        EXPECT_LE(placeEnd + 2, name.getPositionX()) << place.describe().text;
    }
}

TEST_F(DamageBoard, WaitsWhileTheReplyHoldsNoList) {
    // The last reply does hold a list, but under another key than the one asked for.
    for (const char* reply : {"", "[1,2]", R"({"raid_rank":null})", R"({"raid_rank":{"0":{"damage":5}}})",
                              R"({"raid_rank":"many"})", R"({"tower_rank":[]})"}) {
        EXPECT_FALSE(build(boards().raid(), reply)) << reply;
        EXPECT_FALSE(boards().raid().isBuilt()) << reply;
    }
}

TEST_F(DamageBoard, ThePlayersRowPassesARowOnlyWithMoreDamageAndMeasuresEveryBarOnceItLeads) {
    ASSERT_TRUE(
        build(boards().raid(), R"({"raid_rank":[{"user_name":"Ann","damage":900},{"user_name":"Bob","damage":400},
        {"user_name":"Cid","damage":300},{"user_name":"Dee","damage":200},{"user_name":"Eve","damage":100}]})"));
    DamageSlotList& board = boards().raid();
    const auto ownPlace = [&] {
        for (int index = 0; index < board.getDamageSlotListSize(); ++index) {
            if (board.getDamageSlot(index)->isHeroDamage()) return index;
        }
        return -1;
    };

    // Equal to Eve's 100, so the player stays last, at index 5.
    board.update(100);
    EXPECT_EQ(ownPlace(), 5);
    board.update(101);
    EXPECT_EQ(ownPlace(), 4);
    // The place belongs to the position, not to the person: Eve was "5th" and takes over the "-".
    EXPECT_EQ(rows(board)[5], "- Eve 100");
    EXPECT_FLOAT_EQ(bar(board, 1), 400 * 100.f / 900);

    board.update(1800);
    EXPECT_EQ(ownPlace(), 0);
    EXPECT_EQ(rows(board)[0].rfind("1st ", 0), 0u) << rows(board)[0];
    EXPECT_EQ(boards().getTopDamage(), 1800);
    EXPECT_FLOAT_EQ(bar(board, 0), 100);
    // Ann's 900 measured against the player's 1800.
    EXPECT_FLOAT_EQ(bar(board, 1), 50);
    // Each bar keeps its colour wherever its row moves.
    for (int index = 0; index < 2; ++index) {
        const auto& bars = board.getDamageSlot(index)->getSlot()->getChildren();
        // The player's row, now on top, keeps its own colour, and Ann keeps hers in second place.
        const Color expected = index == 0 ? Color{255, 127, 0} : Color{255, 0, 0};
        EXPECT_EQ(bars.front()->getColor(), expected) << index;
    }
}

// Ann, listed first, has 0, and the bars stay empty although Bob has 50. The player's 250 then
// becomes the measure, which puts Bob at 50 / 250 = 20 percent.
TEST_F(DamageBoard, ABoardWithoutATopDamageDrawsEmptyBarsUntilThePlayersFirstBlow) {
    ASSERT_TRUE(
        build(boards().raid(), R"({"raid_rank":[{"user_name":"Ann","damage":0},{"user_name":"Bob","damage":50}]})"));
    DamageSlotList& board = boards().raid();
    board.update(0);
    ASSERT_EQ(rows(board)[0], "1st Bob 50");
    for (int index = 0; index < board.getDamageSlotListSize(); ++index) EXPECT_EQ(bar(board, index), 0) << index;
    board.update(250);
    EXPECT_EQ(bar(board, 0), 100);
    EXPECT_EQ(bar(board, 1), 20);
}

TEST_F(DamageBoard, TheRaidAndTowerBoardsShareTheTopDamageButNotTheirRows) {
    ASSERT_TRUE(build(boards().raid(), R"({"raid_rank":[{"user_name":"Ann","damage":900}]})"));
    ASSERT_TRUE(build(boards().tower(), R"({"tower_rank":[{"user_name":"Bob","damage":30}]})", "tower_rank"));
    // The tower's 30 replaces the raid's 900, though it is smaller.
    EXPECT_EQ(boards().getTopDamage(), 30);
    boards().tower().deleteAllDamageSlot();
    EXPECT_FALSE(boards().tower().isBuilt());
    EXPECT_EQ(rows(boards().raid())[0], "1st Ann 900");
    // A board whose layer went with its battle is no longer read.
    layer->removeFromParent();
    step();
    EXPECT_EQ(boards().raid().getDamageSlot(0), nullptr);
    // Nothing is expected of the call but that it returns with no rows left to move.
    boards().raid().update(10);
}

}  // namespace
