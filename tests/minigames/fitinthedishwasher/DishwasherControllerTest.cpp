// The dishwasher controller on a bare rig (no scene, no manager): what a level's list makes of
// the goal (a dish listed twice or one the rack lacks, an empty list), the camera shake's lock,
// and the random pick that ends when the rack runs out of dishes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/InputEventHandler.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "minigames/fitinthedishwasher/DragObject.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherController.h"
#include "minigames/fitinthedishwasher/ObjectToFit.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"

namespace game::test {
namespace {

using engine::Vector3;
using fitinthedishwasher::DragObject;
using fitinthedishwasher::FitInTheDishwasherController;
using fitinthedishwasher::FitInTheDishwasherLevel;
using fitinthedishwasher::ObjectToFit;

// Builds the least the controller needs: a tilted camera, a rack, a parent for dishes that are
// out, and `dishes` dishes standing in their slots. No level is set here, so a test calls
// SetLevels and then Init before it reads the goal.
struct BareDishwasher : ToolTestRig {
    explicit BareDishwasher(int dishes) {
        engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        cameraObject.transform().SetPosition({0.0f, 4.0f, -2.0f});
        cameraObject.transform().SetEulerAngles({60.0f, 0.0f, 0.0f});
        controller = &engine::GameObject::Create("Controller").AddComponent<FitInTheDishwasherController>();
        controller->miniGameCamera = engine::Ref<engine::Camera>(*camera);
        rack = &engine::GameObject::Create("Rack").transform();
        outside = &engine::GameObject::Create("Outside").transform();
        controller->SetPlacedObjectsParent(engine::Ref<engine::Transform>(*rack));
        controller->SetUnplacedObjectsParent(engine::Ref<engine::Transform>(*outside));
        for (int i = 0; i < dishes; ++i) {
            // Dishes stand one unit apart along x, and dish i is entry i of objectToFits, so the
            // numbers in a level's list can be read as positions. Dish 2, for example, has its
            // slot at (2, 0.5, 0) and its spot at (2, 1, 2).
            const float x = static_cast<float>(i);
            engine::GameObject& dish = engine::GameObject::Create("Dish" + std::to_string(i), rack);
            dish.transform().SetPosition({x, 0.5f, 0.0f});
            dish.AddComponent<InputEventHandler>();
            dish.AddComponent<DragObject>();
            auto& fit = dish.AddComponent<ObjectToFit>();
            fit.placedLocation =
                engine::Ref<engine::Transform>(engine::GameObject::Create("Slot", rack).transform());
            fit.placedLocation->SetPosition({x, 0.5f, 0.0f});
            fit.unplacedLocation =
                engine::Ref<engine::Transform>(engine::GameObject::Create("Spot", outside).transform());
            fit.unplacedLocation->SetPosition({x, 1.0f, 2.0f});
            // The turn differs from the dish's own unturned pose, so a test can tell that the
            // spot's rotation was taken over along with its position.
            fit.unplacedLocation->SetEulerAngles({0.0f, 30.0f, 0.0f});
            controller->objectToFits.emplace_back(fit);
        }
        world.Step();
    }
    ObjectToFit& Dish(int i) { return *controller->objectToFits[static_cast<std::size_t>(i)]; }
    // Counts the dishes whose `placed` flag is false; it looks neither at their parent nor at
    // whether they are shown yet.
    int Out() {
        int n = 0;
        for (const auto& d : controller->objectToFits) n += d->placed ? 0 : 1;
        return n;
    }

    // These point to objects created through GameObject::Create; the rig does not delete them
    // itself.
    engine::Camera* camera = nullptr;
    FitInTheDishwasherController* controller = nullptr;
    engine::Transform* rack = nullptr;
    engine::Transform* outside = nullptr;
};

// The counter starts at 1, so the goal is 1 plus the number of different valid dishes. {1, 1, 2}
// takes out dishes 1 and 2 and gives 3; {0, 3} on a rack of three keeps only dish 0 and gives 2.
TEST(DishwasherLevels, TheGoalCountsEachListedDishOnceAndSkipsOnesTheRackLacks) {
    const struct {
        const char* name;
        std::vector<int> listed;
        int goal;
        const char* error;
    } cases[] = {
        {"three dishes", {0, 1, 2}, 4, nullptr},
        {"a dish listed twice", {1, 1, 2}, 3, nullptr},
        {"an index past the rack", {0, 3}, 2, "level lists dish 3, which the rack does not hold (3 dishes)"},
        {"a negative index", {-1, 2}, 2, "level lists dish -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture has to exist before Init, which reads the list, or the error about a bad
        // index would be missed. Each case also gets its own rig, so no dish stays out from the
        // case before.
        engine::log::LogCapture log;
        BareDishwasher bare(3);
        bare.controller->SetLevels({FitInTheDishwasherLevel{c.listed}});
        bare.controller->Init(0);
        EXPECT_EQ(bare.controller->PointCounter(), 1);
        EXPECT_EQ(bare.controller->TargetPoint(), c.goal);
        EXPECT_EQ(bare.Out(), c.goal - 1);
        // A null `error` means the case expects no particular message, and the log is then left
        // unchecked.
        if (c.error) {
            EXPECT_TRUE(log.Contains(engine::log::Level::Error, c.error));
        }
        // As many correct drops as dishes out win the game, and no more are counted as a win.
        for (int i = 1; i < c.goal; ++i) {
            EXPECT_FALSE(bare.controller->IsGameFinished());
            bare.controller->GetScore();
        }
        EXPECT_TRUE(bare.controller->IsGameFinished());
    }
}

TEST(DishwasherLevels, ATakenOutDishLiesAtItsSpotTurnedAndReappearsAfterASecond) {
    BareDishwasher bare(3);
    // With two levels, index 4 gives 4 mod 2 = 0, the list {2}. The other list leaves dish 2 in
    // the rack, so a wrong wrap would fail the checks below.
    bare.controller->SetLevels({{{2}}, {{0, 1}}});
    bare.controller->Init(4);  // wraps to the first level
    ObjectToFit& dish = bare.Dish(2);
    EXPECT_FALSE(dish.gameObject().ActiveSelf());
    EXPECT_EQ(dish.transform().Parent(), bare.outside);
    EXPECT_LT((dish.transform().Position() - Vector3(2.0f, 1.0f, 2.0f)).Magnitude(), 1e-4f);
    EXPECT_NEAR(dish.transform().EulerAngles().y, 30.0f, 1e-3f);
    // The carry height is measured from the slot's height of 0.5, not from the spot at 1.0 where
    // the dish now lies.
    EXPECT_NEAR(dish.gameObject().GetComponent<DragObject>()->FixedY(), 0.5f + DragObject::kCarryLift, 1e-5f);
    // The two waits, 0.95 s and then 1.05 s in total, bracket the one-second delay.
    bare.world.StepSeconds(0.95);
    EXPECT_FALSE(dish.gameObject().ActiveSelf());
    bare.world.StepSeconds(0.1);
    EXPECT_TRUE(dish.gameObject().ActiveSelf());
}

TEST(DishwasherLevels, ALevelListingNoDishNeverWins) {
    BareDishwasher bare(2);
    bare.controller->SetLevels({FitInTheDishwasherLevel{}});
    bare.controller->Init(0);
    // The goal equals the counter's starting value here, yet that must not count as a win, neither
    // at once nor after further scores.
    EXPECT_EQ(bare.controller->TargetPoint(), 1);
    bare.controller->GetScore();
    bare.controller->GetScore();
    EXPECT_FALSE(bare.controller->IsGameFinished());
}

// Two failures within one shake: two failure haptics, one shake; the next one starts 0.1 s after
// the first has ended, and the camera's rotation is back in between.
TEST(DishwasherShake, OneShakeAtATimeAndTheNextOneTenthOfASecondAfterItEnds) {
    BareDishwasher bare(1);
    bare.controller->SetLevels({{{0}}});
    bare.controller->Init(0);
    // Taken before the first failure: the camera is tilted 60 degrees about x, so its resting
    // rotation is not the identity, while its z angle is 0 until a shake turns it.
    const engine::Quaternion rest = bare.camera->transform().Rotation();
    const auto failures = [&] { return bare.Presets(engine::HapticPatterns::PresetType::Failure); };

    bare.controller->ObObjectReleasedFail();
    EXPECT_TRUE(bare.controller->IsCameraShaking());
    bare.world.StepSeconds(0.03);
    EXPECT_NE(bare.camera->transform().EulerAngles().z, 0.0f) << "shaking";
    bare.world.StepSeconds(0.22);
    bare.controller->ObObjectReleasedFail();  // 0.25 s in: a second failure, the same shake
    EXPECT_EQ(failures(), 2);
    // Now 0.35 s in. Had the second failure started the shake afresh at 0.25 s, the camera would
    // still be turning here.
    bare.world.StepSeconds(0.1);
    EXPECT_EQ(bare.camera->transform().Rotation(), rest);
    EXPECT_TRUE(bare.controller->IsCameraShaking()) << "still within the 0.1-s rest";
    // At 0.45 s the rest is over as well, so the failure that follows gets both its haptic and a
    // new shake.
    bare.world.StepSeconds(0.1);
    EXPECT_FALSE(bare.controller->IsCameraShaking());
    bare.controller->ObObjectReleasedFail();
    EXPECT_TRUE(bare.controller->IsCameraShaking());
    EXPECT_EQ(failures(), 3);
}

TEST(DishwasherRandom, TheRandomPickTakesOutFourDishesStillInTheRackAndStopsWhenItRunsOut) {
    BareDishwasher bare(6);
    bare.controller->SetLevels({{{0}}});
    bare.controller->Init(0);
    bare.controller->SetRandomItems();
    // The goal becomes the counter plus the dishes this pick took out, 1 + 4 = 5; the dish from
    // the level's list is not added to it.
    EXPECT_EQ(bare.controller->TargetPoint(), 5);
    EXPECT_EQ(bare.Out(), 5) << "the level's dish and four more";

    engine::log::LogCapture log;
    bare.controller->SetRandomItems();  // one dish left in the rack: the pick ends
    // The second pick finds only 6 - 5 = 1 dish, takes it and returns with a warning instead of
    // searching on for the other three. Its goal is therefore just one above the counter.
    EXPECT_EQ(bare.Out(), 6);
    EXPECT_EQ(bare.controller->TargetPoint(), bare.controller->PointCounter() + 1);
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "1 dishes in the rack"));
}

}  // namespace
}  // namespace game::test
