/*
 * Runs one fridge from setup to finish by connecting foods, bin and doors through events.
 * Initialize collects the foods and subscribes to them and to the bin; after that the class only
 * reacts: a throw opens the bin, a tap switches the hint circles, and the bin's finish event
 * starts the closing animation and the delayed end signal. Initialize has to run before any of
 * this works.
 */
#include "minigames/refrigeratorcleaning/RefrigatorBehaviour.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"
#include "minigames/refrigeratorcleaning/RefrigatorFoodBehaviour.h"
#include "minigames/refrigeratorcleaning/RefrigatorTrashBehaviour.h"

namespace game::refrigeratorcleaning {

namespace {

// The foods under `parent` that are switched on themselves (with every object between them and
// the parent), depth first. The fridge may be initialised while the mini-game's root is still
// inactive, so whether a food is active in the hierarchy says nothing yet.
std::vector<engine::Ref<RefrigatorFoodBehaviour>> FoodsUnder(const engine::Ref<engine::Transform>& parent) {
    std::vector<engine::Ref<RefrigatorFoodBehaviour>> foods;
    const engine::Transform* root = parent.Get();
    if (!root) return foods;
    for (RefrigatorFoodBehaviour* food : root->gameObject().GetComponentsInChildren<RefrigatorFoodBehaviour>(true)) {
        bool on = food->Enabled();
        // Climbs from the food itself to just below the root and stops at the first object
        // switched off. The root's own state is not looked at, so a food inside a disabled group
        // is dropped while one under a disabled root is kept.
        for (const engine::Transform* t = &food->transform(); on && t && t != root; t = t->Parent())
            on = t->gameObject().ActiveSelf();
        if (on) foods.emplace_back(*food);
    }
    return foods;
}

}  // namespace

void RefrigatorBehaviour::Initialize(const engine::Ref<engine::Camera>& camera) {
    _trashFoods = FoodsUnder(TrashFoodParent);
    _healthyFoods = FoodsUnder(HealthyFoodParent);
    if (engine::Transform* door = UpperDoor.Get()) door->SetLocalRotation(engine::Quaternion::identity);
    if (engine::Transform* door = LowerDoor.Get()) door->SetLocalRotation(engine::Quaternion::identity);
    if (_trashFoods.empty())
        engine::log::Error("Fridge '{}' has no trash food: it can never finish", gameObject().Name());

    if (RefrigatorTrashBehaviour* bin = Trash.Get()) {
        bin->Inititalize(static_cast<int>(_trashFoods.size()));
        _binFinish = bin->OnFinish.Subscribe([this] { Finished(); });
    } else {
        engine::log::Error("Fridge '{}' has no bin: it can never finish", gameObject().Name());
    }
    for (const auto& ref : _trashFoods) {
        RefrigatorFoodBehaviour& food = *ref;
        food.Plane = DragPlane;
        food.Camera = camera;
        food.Initialize();
        // These handles are kept so that Finished can drop them; the tap listeners below are tied
        // to this component instead and are not touched by Finished.
        _throws.push_back(food.OnThrownToTrash.Subscribe([this] { OnTrashThrown(); }));
        food.OnFoodClicked.Subscribe(*this, [this](bool healthy) { ShowFeedbackForAllTrashFood(healthy); });
    }
    // Healthy foods get no drag plane and no Initialize: their tap branch returns before the plane
    // is read, and the stored home position is used only by GoHome, which only trash foods reach.
    for (const auto& ref : _healthyFoods) {
        RefrigatorFoodBehaviour& food = *ref;
        food.Camera = camera;
        food.OnFoodClicked.Subscribe(*this, [this](bool healthy) { ShowFeedbackForAllTrashFood(healthy); });
    }
}

void RefrigatorBehaviour::OnTrashThrown() {
    if (RefrigatorTrashBehaviour* bin = Trash.Get()) bin->OpenDoor();
    VibrationManager::Vibrate(HapticFeedbackTypes::RigidImpact);
}

void RefrigatorBehaviour::ShowFeedbackForAllTrashFood(bool isActive) {
    // A second healthy tap in a row raises true again and ends here, so the circles are not
    // restarted.
    if (isActive == _isShowingFeedback) return;
    for (const auto& ref : _trashFoods)
        if (RefrigatorFoodBehaviour* food = ref.Get()) food->SetCircleFeedback(isActive);
    _isShowingFeedback = isActive;
}

void RefrigatorBehaviour::Finished() {
    // With the handle gone, a repeated bin event cannot trigger the animation and the end signal
    // twice.
    _binFinish.Reset();
    _throws.clear();
    if (engine::Animator* animator = Animator.Get()) animator->SetTrigger(Finish);
    engine::Tween::DelayedCall(gameObject(), kFinishDelay, [this] { OnMinigameFinish.Raise(); });
}

}  // namespace game::refrigeratorcleaning
