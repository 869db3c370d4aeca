/*
 * Carries the level from the dish sliding in to its clean animation. Initialize must come before
 * ShowDish, because it stores the input that the brush receives when the slide ends. From then on
 * the dish's OnCleaned drives the ending through OnWashedDish.
 */
#include "minigames/brushingdishes/BrushingDishesLevelManager.h"

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/brushingdishes/BrushController.h"
#include "minigames/brushingdishes/BrushingDishesInputManager.h"
#include "minigames/brushingdishes/DishBehaviour.h"

namespace game::brushingdishes {

void BrushingDishesLevelManager::Initialize(BrushingDishesInputManager& input) {
    _inputManager = engine::Ref<BrushingDishesInputManager>(input);
    DishBehaviour* dish = Dish.Get();
    if (!dish) {
        engine::log::Error("BrushingDishesLevelManager '{}' has no dish; the level cannot end", gameObject().Name());
        return;
    }
    dish->Initialize();
    // Removing any earlier subscription first keeps a repeated Initialize from running the ending
    // twice.
    dish->OnCleaned.Unsubscribe(*this);
    dish->OnCleaned.Subscribe(*this, [this] { OnWashedDish(); });
}

void BrushingDishesLevelManager::ShowDish() {
    DishBehaviour* dish = Dish.Get();
    const engine::Transform* place = DishTransform.Get();
    if (!dish || !place) return;
    // The brush gets its input only when the slide ends, so drags before that do not move it.
    // Brush and input are looked up again then, as either may be gone by that time.
    engine::Tween::Move(dish->transform(), place->Position(), kShowSeconds).SetOnComplete([this] {
        BrushingDishesInputManager* input = _inputManager.Get();
        if (brushingdishes::BrushController* brush = BrushController.Get(); brush && input) brush->Initialize(*input);
    });
}

void BrushingDishesLevelManager::OnWashedDish() {
    if (engine::GameObject* shine = DetailCleaner.Get()) shine->SetActive(true);
    // Done before the dish check, so the brush stops even when the dish is gone.
    if (brushingdishes::BrushController* brush = BrushController.Get()) brush->Deactivate();
    DishBehaviour* dish = Dish.Get();
    if (!dish) return;
    dish->DeactivatePaintables();
    if (engine::GameObject* bubbles = Bubbles.Get()) bubbles->SetActive(true);
    const engine::Transform* place = DishTransform.Get();
    // Without a place the dish moves to where it already is, which keeps the wait before the
    // animation.
    const engine::Vector3 to = place ? place->Position() : dish->transform().Position();
    engine::Tween::Move(dish->transform(), to, kShowSeconds).SetOnComplete([this] {
        engine::Tween::DelayedCall(gameObject(), kAnimationDelaySeconds, [this] {
            if (DishBehaviour* d = Dish.Get()) d->PlayAnimationForCleanDish();
        });
    });
}

}  // namespace game::brushingdishes
