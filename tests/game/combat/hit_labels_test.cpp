#include "game/combat/units/hit_labels.h"

#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "game/core/engine_names.h"
#include "game/core/name_info.h"
#include "support/stage.h"

namespace {

class HitLabels : public testing::Test, public Stage {
protected:
    HitLabels() { usePack(); }
};

// A blow's number and its element's share rose along one path, and a late duel read "3083173561" for 308317 and 3561.
TEST_F(HitLabels, AnElementsShareRisesClearOfItsBlowsNumber) {
    using enum rules::Hit::Kind;
    for (const rules::Hit::Kind kind : {Normal, Critical, InstantKill}) {
        SCOPED_TRACE(static_cast<int>(kind));
        scene()->removeAllChildren();
        Node* body = add(Node::create());
        body->setContentSize({40, 60});
        body->setPosition({135, 200});
        showHitLabels(body, {.kind = kind, .amount = 308317, .elementBonus = 3561}, NAMEINFO::kElementFire);
        int together = 0;
        for (float time = 0; time < 1; time += kFrame) {
            step();
            std::vector<Rect> numbers;
            for (const auto& child : body->getChildren()) {
                if (dynamic_cast<const Label*>(child.get()) && child->getScaleY() > 0) {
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

}  // namespace
