#pragma once
// A world with the fridge mini-game activated as the host does it (template instantiated,
// ActivateMiniGame with the variant), on fridge layouts chosen by the test. Fingers go through the
// input simulator, the input system and the event system (the camera's PhysicsRaycaster) to the
// foods; haptics reach a recording backend (the tool tests' rig).

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "minigames/refrigeratorcleaning/RefrigatorBehaviour.h"
#include "minigames/refrigeratorcleaning/RefrigatorFoodBehaviour.h"
#include "minigames/refrigeratorcleaning/RefrigatorMinigameManager.h"
#include "minigames/refrigeratorcleaning/RefrigatorTrashBehaviour.h"
#include "minigames/refrigeratorcleaning/RefrigeratorCleaningScene.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"

namespace game::refrigeratorcleaning::test {

// Two spoiled foods (lowest shelf right, middle shelf left) and two fresh ones.
inline FridgeLayout SmallFridge(const std::string& name = "T") {
    using enum FoodKind;
    return {name, {0.98f, 0.98f, 0.97f},
            {{Apple, 2, {-0.6f, 0.5f}}, {RottenApple, 0, {0.6f, 0.5f}}, {MouldyBread, 1, {-0.6f, 0.5f}}, {Cheese, 1, {0.6f, 0.5f}}}};
}

struct FridgeRig : game::test::ToolTestRig {
    explicit FridgeRig(std::vector<FridgeLayout> layouts = {SmallFridge()}, int variant = 0) {
        engine::Input::SetMultiTouchEnabled(true);
        engine::EventSystem::Current();
        engine::GameObject& root = MakeRefrigeratorCleaningPrefab(layouts).Instantiate();
        game = engine::Ref<RefrigatorMinigameManager>(root.GetComponent<RefrigatorMinigameManager>());
        _scored = game->Scored.Subscribe([this](int amount, FeedbackType) { paid.push_back(amount); });
        _finished = game->Finished.Subscribe([this](bool, const MiniGameManager::Parameters&) { ++finishes; });
        game->ActivateMiniGame(variant);
        world.Step();
    }

    RefrigatorBehaviour& Fridge() const { return *game->CurrentLevel(); }
    RefrigatorTrashBehaviour& Bin() const { return *Fridge().Trash; }
    RefrigatorFoodBehaviour& Trash(std::size_t i) const { return *Fridge().TrashFoods()[i]; }
    RefrigatorFoodBehaviour& Healthy(std::size_t i) const { return *Fridge().HealthyFoods()[i]; }
    engine::Vector2 ScreenPoint(const engine::Vector3& world) const {
        const engine::Vector3 p = game->MiniGameCamera()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    engine::Vector2 OnFood(const RefrigatorFoodBehaviour& food) const { return ScreenPoint(food.transform().Position()); }
    // The finger's point over the bin's mouth for a food pressed where it stands now (the food is
    // dragged on a plane through that point).
    engine::Vector2 OverBin(const RefrigatorFoodBehaviour& food) const {
        const engine::Vector3 mouth = Bin().StablePath1->Position() - engine::Vector3(0.0f, 0.6f, 0.0f);
        return ScreenPoint({mouth.x, mouth.y, food.transform().Position().z});
    }
    // Presses `food`, drags it to `to` over 12 frames and keeps the finger there (not released).
    void Grab(const RefrigatorFoodBehaviour& food, engine::Vector2 to) {
        const engine::Vector2 from = OnFood(food);
        fingers.Press(0, from);
        for (int k = 1; k <= 12; ++k) fingers.Move(0, from + (to - from) * (static_cast<float>(k) / 12.0f));
        world.Step(14);
    }
    void Throw(const RefrigatorFoodBehaviour& food) {
        Grab(food, OverBin(food));
        fingers.Release(0);
        world.StepSeconds(0.5);
    }
    engine::Ref<RefrigatorMinigameManager> game;
    std::vector<int> paid;
    int finishes = 0;

private:
    engine::Subscription _scored, _finished;
};

}  // namespace game::refrigeratorcleaning::test
