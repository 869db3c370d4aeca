#pragma once
// One level object of the dish-brushing mini-game: the dish, its place under the brush, the brush,
// the rinse bubbles and the shine shown once it is clean.
//
// - Initialize(input): stores the input, clears the dish's cleaned mark and listens to its
//   OnCleaned.
// - ShowDish(): the dish slides to its place (DishTransform) in 0.2 s; when it arrives the brush
//   takes the input (so drags before that move nothing).
// - The dish is clean (OnCleaned): the shine shows, the brush stops taking input, the dirt layers
//   hide, the bubbles show, the dish goes back to its place in 0.2 s and, 0.1 s after it arrives,
//   plays its clean animation, whose end raises OnFinish (through Finished()).
//
// Editor-set (public fields): Dish, Bubbles, DishTransform, BrushController, DetailCleaner, and
// the brush models of the three tool variants (Tools).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game::brushingdishes {

class BrushController;
class BrushingDishesInputManager;
class DishBehaviour;

class BrushingDishesLevelManager final : public engine::Component {
public:
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kAnimationDelaySeconds = 0.1f;

    engine::Event<> OnFinish;

    engine::Ref<DishBehaviour> Dish;
    engine::Ref<engine::GameObject> Bubbles;
    engine::Ref<engine::Transform> DishTransform;
    engine::Ref<brushingdishes::BrushController> BrushController;
    engine::Ref<engine::GameObject> DetailCleaner;
    std::vector<engine::Ref<engine::GameObject>> Tools;

    void Initialize(BrushingDishesInputManager& input);
    void ShowDish();
    // Raises OnFinish (the dish's clean animation ends here).
    void Finished() { OnFinish.Raise(); }

private:
    void OnWashedDish();

    engine::Ref<BrushingDishesInputManager> _inputManager;
};

}  // namespace game::brushingdishes
