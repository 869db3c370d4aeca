/*
 * Checks that components wake in ascending script order, whatever order they were created in. The
 * three components append to one shared list in Awake; Plain, which sets no order, lands between
 * -1000 and 50.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/ScriptOrder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace game::test {
namespace {

std::vector<std::string>& Wakes() {
    static std::vector<std::string> wakes;
    return wakes;
}

struct Plain : engine::Component {
    void Awake() override { Wakes().push_back("plain"); }
};
struct Early : ScriptOrder<-1000> {
    void Awake() override { Wakes().push_back("early"); }
};
struct Late : ScriptOrder<50> {
    void Awake() override { Wakes().push_back("late"); }
};

TEST(ScriptOrder, LowerOrdersWakeFirstWhateverTheCreationOrder) {
    engine::test::TestWorld world;
    Wakes().clear();
    {
        // The wakes are held until this inner scope ends, so the three objects exist before the
        // first one wakes.
        engine::World::WakeBatch batch;
        engine::GameObject::Create("a").AddComponent<Late>();
        engine::GameObject::Create("b").AddComponent<Plain>();
        engine::GameObject::Create("c").AddComponent<Early>();
    }
    EXPECT_EQ(Wakes(), (std::vector<std::string>{"early", "plain", "late"}));
    EXPECT_EQ(engine::ExecutionOrderOf<Early>(), -1000);
}

}  // namespace
}  // namespace game::test
