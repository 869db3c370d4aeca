// The dishwasher mini-game through touches in the whole game: the level's dishes taken out and
// shown again after a second, a drop over the dish's own slot, over another dish's slot and
// away from the rack, the carry height, a placed dish left alone, the tutorial hand (after 2 s,
// gone at the first touch of a dish that is out), the payout once and the finish; and each level
// played to its end.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "engine/events/PhysicsRaycaster.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/render/Camera.h"
#include "minigames/fitinthedishwasher/DragObject.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherController.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherMiniGameManager.h"
#include "minigames/fitinthedishwasher/ObjectToFit.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/ToolGameStart.h"
#include "tests/support/minigames/FitInTheDishwasherPlayer.h"
#include "tests/support/minigames/LevelPlayChecks.h"
#include "ui/FeedbackType.h"
#include "ui/manager/UIManager.h"
#include "ui/overlays/TutorialHandOverlayUI.h"

namespace game::test {
namespace {

using engine::Vector2;
using engine::Vector3;
using fitinthedishwasher::DragObject;
using fitinthedishwasher::FitInTheDishwasherController;
using fitinthedishwasher::FitInTheDishwasherMiniGameManager;
using fitinthedishwasher::ObjectToFit;

FitInTheDishwasherMiniGameManager* Running() {
    return dynamic_cast<FitInTheDishwasherMiniGameManager*>(GameTestWorld::CurrentMiniGame().Get());
}
FitInTheDishwasherController& Controller() {
    return *Running()->Controller();
}
ObjectToFit& Dish(int i) {
    return *Controller().objectToFits[static_cast<std::size_t>(i)];
}
const engine::Camera& Camera() {
    return *Controller().miniGameCamera;
}
Vector2 Screen(const Vector3& world) {
    return ScreenPoint(Camera(), world);
}
const engine::GameObject* FirstUnder(const Vector3& world) {
    engine::RaycastResult hit;
    return engine::PhysicsRaycaster::Raycast(Screen(world), hit) ? hit.gameObject.Get() : nullptr;
}
bool LiesAtItsSpot(const ObjectToFit& dish) {
    return (dish.transform().Position() - dish.unplacedLocation->Position()).Magnitude() < 1e-3f;
}
bool HandShown() {
    auto hand =
        GameManager::UIManager()->GetOverlayUI<TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI);
    return hand && hand->IsHandShown();
}

// The whole game on the dishwasher's level, with the tutorial hand on for its game type (as the
// remote configuration turns it on) and a recording haptics backend.
struct DishwasherGame {
    explicit DishwasherGame(std::vector<LevelIDs> order = {LevelIDs::AAa, LevelIDs::Na}) {
        ToolGameStart start;
        start.order = std::move(order);
        world = std::make_unique<GameTestWorld>(dir.Path(), [start] {
            SeedToolGame(MiniGameTypes::FitInTheDishwasher, start)();
            GameConfig::SetTutorialHandGames({"AA"});
        });
        engine::Haptics::SetBackend(haptics);
        EXPECT_TRUE(world->RunUntil([] { return Running() && Controller().TargetPoint() > 0; }, 2.0));
    }
    // Waits until the level's dishes are shown on the worktop.
    void UntilDishesShow() {
        EXPECT_TRUE(world->RunUntil([] { return Dish(0).gameObject().ActiveInHierarchy(); }, 2.0));
        world->Step(2);
    }
    // Presses on dish `i` (once no floating balloon covers it), drags it to `to` (screen) and holds
    // it there; the release is left to the caller.
    void Carry(int i, Vector2 to) {
        EXPECT_TRUE(world->RunUntil(
            [i] { return FirstUnder(Dish(i).transform().Position()) == &Dish(i).gameObject(); }, 5.0));
        PressDragAndHold(world->Input(), Screen(Dish(i).transform().Position()), to, 12, 6);
        world->Step(20);
    }
    void Drop() {
        world->Input().Release(0);
        world->StepSeconds(0.4);
    }
    int Presets(engine::HapticPatterns::PresetType type) const {
        int n = 0;
        for (const engine::HapticCall& call : haptics->Calls())
            if (call.kind == engine::HapticCall::Kind::Preset && call.preset == type) ++n;
        return n;
    }

    TempDataDirectory dir;
    std::unique_ptr<GameTestWorld> world;
    std::shared_ptr<engine::RecordingHapticsBackend> haptics =
        std::make_shared<engine::RecordingHapticsBackend>();
};

TEST(FitInTheDishwasherStart, TheLevelsDishesLeaveTheRackAndShowOnTheWorktopASecondLater) {
    DishwasherGame game;
    EXPECT_EQ(Controller().PointCounter(), 1);
    EXPECT_EQ(Controller().TargetPoint(), 4) << "three dishes out";
    const std::vector<int> out{0, 4, 2};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const bool taken = std::find(out.begin(), out.end(), i) != out.end();
        EXPECT_EQ(Dish(i).placed, !taken);
        EXPECT_EQ(Dish(i).gameObject().ActiveSelf(), !taken) << "hidden for a second";
        if (taken) {
            EXPECT_TRUE(LiesAtItsSpot(Dish(i)));
            EXPECT_EQ(Dish(i).transform().Parent(), Dish(i).unplacedLocation->Parent());
        }
    }
    game.world->StepSeconds(0.8);
    EXPECT_FALSE(Dish(0).gameObject().ActiveSelf());
    game.world->StepSeconds(0.3);
    for (int i : out) EXPECT_TRUE(Dish(i).gameObject().ActiveSelf());
}

// Dish 0 carried over its own slot snaps in; dish 4 dropped away from the rack, and dish 2
// dropped over dish 0's slot, fly back to where they lay with a failure haptic and a shake.
TEST(FitInTheDishwasherDrop, OverItsOwnSlotItSnapsInElsewhereItFliesBackAndTheCameraShakes) {
    DishwasherGame game;
    game.UntilDishesShow();
    const Vector3 slot0 = Dish(0).placedLocation->Position();

    game.Carry(0, Screen(slot0));
    EXPECT_NEAR(Dish(0).transform().Position().y, Dish(0).gameObject().GetComponent<DragObject>()->FixedY(),
                1e-4f);
    EXPECT_NEAR(Dish(0).gameObject().GetComponent<DragObject>()->FixedY(), slot0.y + DragObject::kCarryLift,
                1e-4f);
    EXPECT_TRUE(Dish(0).ghost->ActiveSelf());
    EXPECT_TRUE(Dish(0).objectInPlace);
    game.Drop();
    EXPECT_FALSE(Dish(0).ghost->ActiveSelf());
    EXPECT_TRUE(Dish(0).placed);
    EXPECT_LT((Dish(0).transform().Position() - slot0).Magnitude(), 1e-3f);
    EXPECT_EQ(Controller().PointCounter(), 2);
    EXPECT_EQ(game.Presets(engine::HapticPatterns::PresetType::Success), 1);

    const auto wrongDrop = [&](int dish, Vector2 to) {
        SCOPED_TRACE(dish);
        const int failures = game.Presets(engine::HapticPatterns::PresetType::Failure);
        game.Carry(dish, to);
        game.world->Input().Release(0);
        game.world->Step(3);
        EXPECT_TRUE(Controller().IsCameraShaking());
        game.world->StepSeconds(0.5);
        EXPECT_FALSE(Controller().IsCameraShaking());
        EXPECT_FALSE(Dish(dish).placed);
        EXPECT_TRUE(LiesAtItsSpot(Dish(dish)));
        EXPECT_EQ(game.Presets(engine::HapticPatterns::PresetType::Failure), failures + 1);
        EXPECT_EQ(Controller().PointCounter(), 2);
    };
    wrongDrop(4, Screen(Dish(0).placedLocation->Parent()->Position() + Vector3(0.0f, 0.0f, -0.9f)));
    wrongDrop(2, Screen(slot0));
    EXPECT_EQ(Camera().transform().EulerAngles().z, 0.0f) << "the rotation is back after the shake";
}

TEST(FitInTheDishwasherDrop, APlacedDishIgnoresTouchesAndTheCarryKeepsToTheClamp) {
    DishwasherGame game;
    game.UntilDishesShow();
    // Dish 1 stands in the rack in this level.
    const Vector3 before = Dish(1).transform().Position();
    game.Carry(1, Screen(before) + Vector2(0.0f, 200.0f));
    EXPECT_EQ(Dish(1).transform().Position(), before);
    EXPECT_FALSE(Dish(1).ghost->ActiveSelf());
    game.Drop();
    EXPECT_EQ(game.Presets(engine::HapticPatterns::PresetType::Failure), 0);

    // Dragged to the bottom of the screen, the dish stops at the near end of the kitchen.
    game.Carry(4, {270.0f, 5.0f});
    EXPECT_NEAR(Dish(4).transform().Position().z, -0.9f, 1e-4f);
    game.Drop();
}

TEST(FitInTheDishwasherTutorial, TheHandShowsAfterTwoSecondsAndGoesAtTheFirstTouchOfADishThatIsOut) {
    DishwasherGame game;
    game.world->StepSeconds(1.7);
    EXPECT_FALSE(HandShown());
    ASSERT_TRUE(game.world->RunUntil(HandShown, 0.5));
    // A touch on a dish still in the rack leaves it.
    game.world->Input().Tap(Screen(Dish(1).transform().Position()));
    game.world->Step(3);
    EXPECT_TRUE(HandShown());
    EXPECT_FALSE(Controller().IsTutorialFinished());
    ASSERT_TRUE(game.world->RunUntil(
        [] { return FirstUnder(Dish(4).transform().Position()) == &Dish(4).gameObject(); }));
    game.world->Input().Press(0, Screen(Dish(4).transform().Position()));
    game.world->Step(2);
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(Controller().IsTutorialFinished());
    game.world->Input().Release(0);
    game.world->StepSeconds(2.5);
    EXPECT_FALSE(HandShown());
}

TEST(FitInTheDishwasherTutorial, ATouchBeforeTheDelayKeepsTheHandAway) {
    DishwasherGame game;
    game.UntilDishesShow();
    ASSERT_TRUE(game.world->RunUntil(
        [] { return FirstUnder(Dish(2).transform().Position()) == &Dish(2).gameObject(); }));
    game.world->Input().Tap(Screen(Dish(2).transform().Position()));
    game.world->StepSeconds(2.0);
    EXPECT_FALSE(HandShown());
}

// The last dish in: 130 once, every dish back under the rack, the rack rolled in, and the game
// finishes 1.1 s after the win.
TEST(FitInTheDishwasherWin, TheLastDishPaysOnceAndTheGameFinishesAfterTheRackHasGoneIn) {
    DishwasherGame game;
    std::vector<int> paid;
    const auto paying =
        Running()->Scored.Subscribe([&paid](int amount, FeedbackType) { paid.push_back(amount); });
    game.UntilDishesShow();
    const engine::Transform* rack = Dish(0).placedLocation->Parent();
    const float restZ = rack->LocalPosition().z;
    for (int i : {0, 4}) {
        game.Carry(i, Screen(Dish(i).placedLocation->Position()));
        game.Drop();
    }
    EXPECT_TRUE(paid.empty());
    game.Carry(2, Screen(Dish(2).placedLocation->Position()));
    game.world->Input().Release(0);
    game.world->Step(2);
    EXPECT_EQ(paid, std::vector<int>{130});
    EXPECT_TRUE(Controller().IsGameFinished());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Dish(i).transform().Parent(), rack);
    game.world->StepSeconds(1.0);
    EXPECT_FALSE(Running()->IsFinished());
    EXPECT_GT(rack->LocalPosition().z, restZ + 1.0f) << "rolled into the machine";
    game.world->StepSeconds(0.15);
    EXPECT_TRUE(Running()->IsFinished());
    EXPECT_EQ(paid, std::vector<int>{130});
}

// Each level (and a variant past the list, which wraps), once the tutorial hand shows, dish by
// dish by touches, one wrong drop on the way: 130 is banked, the level-complete event is written, the next
// level starts.
TEST(FitInTheDishwasherEndToEnd, EveryLevelPlaysToItsEndAndTheNextLevelLoads) {
    const struct {
        LevelIDs id;
        int dishes;
    } levels[] = {{LevelIDs::AAa, 3}, {LevelIDs::AAb, 4}, {LevelIDs::AAc, 5}, {LevelIDs::AAd, 3}};
    for (const auto& [id, dishes] : levels) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        DishwasherGame game({id, LevelIDs::Na});
        ASSERT_TRUE(game.world->RunUntil(HandShown, 3.0));
        FitInTheDishwasherPlayer player(1);
        ExpectPlayedToTheNextLevel(*game.world, player, tag, 130, LevelIDs::Na);
        EXPECT_EQ(player.Drops(), dishes + 1) << "each dish once, and the miss";
    }
}

}  // namespace
}  // namespace game::test
