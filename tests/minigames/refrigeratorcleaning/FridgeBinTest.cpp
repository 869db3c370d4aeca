#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/minigame/TemplateMiniGameManager.h"
#include "engine/log/LogCapture.h"
#include "tests/minigames/refrigeratorcleaning/FridgeRig.h"

namespace game::refrigeratorcleaning::test {
namespace {

using engine::HapticPatterns;

TEST(FridgeManager, TheVariantIndexWrapsOverTheFridgeTemplates) {
    struct Case {
        int variant;
        int played;
    };
    for (const Case c : {Case{0, 0}, Case{7, 1}, Case{5, 2}, Case{-1, 2}}) {
        SCOPED_TRACE(c.variant);
        FridgeRig rig({SmallFridge("A"), SmallFridge("B"), SmallFridge("C")}, c.variant);
        EXPECT_EQ(rig.game->LevelIndex(), c.played);
        EXPECT_EQ(rig.Fridge().gameObject().Name(), std::string("Fridge_") + "ABC"[c.played]);
        EXPECT_EQ(rig.game->gameObject().GetComponentsInChildren<RefrigatorBehaviour>(true).size(), 1u);
        EXPECT_TRUE(rig.game->HideRestartButton());
        EXPECT_TRUE(rig.game->IsMultitouchOn());
    }
}

// Five spoiled foods: the label counts 0/5 to 5/5, fresh foods never count; the last throw swings
// the doors shut, 170 is paid once 0.6 s later with the success haptic, and the level finishes
// 0.2 s after that.
TEST(FridgeBin, TheLabelCountsEachThrowAndTheLastOneEndsTheLevelOnce) {
    FridgeRig rig({FridgeLayouts()[2]});
    ASSERT_EQ(rig.Fridge().TrashFoods().size(), 5u);
    EXPECT_EQ(rig.Bin().Label(), "0/5");
    for (std::size_t i = 0; i < 4; ++i) {
        rig.Throw(rig.Trash(i));
        EXPECT_EQ(rig.Bin().Label(), std::to_string(i + 1) + "/5");
        EXPECT_FALSE(rig.Trash(i).gameObject().ActiveSelf());
    }
    EXPECT_EQ(rig.Presets(HapticPatterns::PresetType::RigidImpact) > 0, true);
    EXPECT_TRUE(rig.paid.empty());

    rig.Grab(rig.Trash(4), rig.OverBin(rig.Trash(4)));
    rig.fingers.Release(0);
    ASSERT_TRUE(rig.Trash(4).IsTrashed());
    for (int i = 0; i < 60 && rig.Bin().ThrownTrashCount() < 5; ++i) rig.world.Step();
    EXPECT_EQ(rig.Bin().Label(), "5/5");
    rig.world.Step();
    EXPECT_TRUE(rig.Fridge().Animator->GetCurrentAnimatorStateInfo(0).IsName("Finish"));
    rig.world.StepSeconds(0.55);
    EXPECT_TRUE(rig.paid.empty());
    rig.world.StepSeconds(0.1);
    EXPECT_EQ(rig.paid, std::vector<int>{RefrigatorMinigameManager::kFinishScore});
    EXPECT_EQ(rig.Presets(HapticPatterns::PresetType::Success), 1);
    EXPECT_EQ(rig.finishes, 0);
    rig.world.StepSeconds(0.25);
    EXPECT_EQ(rig.finishes, 1);
    rig.world.StepSeconds(1.0);
    EXPECT_EQ(rig.paid.size(), 1u);
    for (const auto& food : rig.Fridge().HealthyFoods()) EXPECT_TRUE(food->gameObject().ActiveSelf());
}

// A fridge without a spoiled food could never end: the layout is refused when its template is
// built, and a template left without fridges plays the template stage.
TEST(FridgeBin, AFridgeWithoutSpoiledFoodIsRefusedAtBuild) {
    engine::test::TestWorld world;
    FridgeLayout fresh = SmallFridge("Fresh");
    std::erase_if(fresh.foods, [](const FoodLayout& f) { return IsTrash(f.kind); });
    engine::log::LogCapture log;
    EXPECT_FALSE(MakeFridgePrefab(fresh));
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "holds no spoiled food"));
    engine::GameObject& only = MakeRefrigeratorCleaningPrefab({fresh}).Instantiate();
    EXPECT_NE(only.GetComponent<TemplateMiniGameManager>(), nullptr);
    engine::GameObject& mixed = MakeRefrigeratorCleaningPrefab({fresh, SmallFridge("Good")}).Instantiate();
    ASSERT_NE(mixed.GetComponent<RefrigatorMinigameManager>(), nullptr);
    EXPECT_EQ(mixed.GetComponent<RefrigatorMinigameManager>()->LevelPrefabs.size(), 1u);
}

}  // namespace
}  // namespace game::refrigeratorcleaning::test
