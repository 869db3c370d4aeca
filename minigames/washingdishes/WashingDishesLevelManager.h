#pragma once
// One level object of the sink: its dirty dishes in washing order and the rack place of each.
//
// Dish cycle
// - Initialize(input, faucetHolder, faucet): every dish listens to the input (only the enabled
//   one reacts) and reports its wash. A level with fewer rack places than dishes is refused as it
//   stands: the dishes beyond the last place are left out (hidden, logged), so no dish lacks a
//   place.
// - ActivateNextDish(): once every dish is washed the level ends: the bubbles hide, the water
//   stops, the painter goes off, the faucet turns upright (0.1 s) and OnFinish is raised.
//   Otherwise the next dish flies under the faucet (DishTransform's position and angles, 0.2 s)
//   and is enabled when it arrives.
// - A dish washed: OnDishWashed is raised, the count goes up and the dish flies to its rack place
//   (0.2 s); when it arrives a light impact plays, the dish stops listening and is disabled, and
//   the next dish comes. The dish keeps turning under drags during its flight.
//
// Water (kept here, whichever dish is enabled, so no press or release is lost between dishes)
// - The press: the stream and bubbles rise to full in 0.2 s (a value tween on the faucet's
//   object), the faucet holder tilts to -15 degrees about z in 0.1 s, and when the tilt is done
//   the water painter goes on, if the finger is still down.
// - The release: the rates fall to 0 in 0.2 s, the holder turns upright in 0.1 s, the painter
//   goes off at once.
// - Each press and release first cancels the other's tweens still running, so a tap shorter than
//   the tilt leaves neither water nor painter on. The painter runs only while the water runs and
//   a dish is enabled: it goes off when a dish is washed and on again when the next one arrives
//   under a running faucet.
//
// Editor-set (public fields): Dishes, CleanDishTransforms; set by the manager: PainterObject,
// DishTransform.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace game::washingdishes {

class DishBehaviour;
class WashingDishesFauncetBehaviour;
class WashingDishesInputManager;

class WashingDishesLevelManager final : public engine::Component {
public:
    static constexpr float kFlySeconds = 0.2f;
    static constexpr float kWaterSeconds = 0.2f;
    static constexpr float kTiltSeconds = 0.1f;
    static constexpr float kTiltDegrees = -15.0f;

    engine::Event<> OnFinish;
    engine::Event<> OnDishWashed;

    std::vector<engine::Ref<DishBehaviour>> Dishes;
    std::vector<engine::Ref<engine::Transform>> CleanDishTransforms;
    engine::Ref<engine::GameObject> PainterObject;
    engine::Ref<engine::Transform> DishTransform;

    void Initialize(WashingDishesInputManager& input, engine::GameObject& faucetHolder,
                    WashingDishesFauncetBehaviour& faucet);
    void ActivateNextDish();

    int TotalWashedDishes() const { return _totalWashedDishes; }
    int CurrentDishIndex() const { return _currentDishIndex; }
    bool IsWaterRunning() const { return _fingerDown; }
    // The dishes that are played (those with a rack place).
    int PlayedDishCount() const { return static_cast<int>(Dishes.size()); }

private:
    void OnWashedDish();
    void PlaceCleanDish(DishBehaviour& cleanDish, int currentIndex);
    void WaterOn();
    void WaterOff();
    void StopWaterTweens();
    void SetPainter(bool on);
    bool DishUnderWater() const;

    engine::Ref<engine::GameObject> _faucetHolder;
    engine::Ref<WashingDishesFauncetBehaviour> _fauncetBehaviour;
    engine::Ref<DishBehaviour> _currentDish;
    int _totalWashedDishes = 0;
    int _currentDishIndex = 0;
    bool _fingerDown = false;
    bool _tilted = false;
    engine::TweenHandle _rateTween;
    engine::TweenHandle _tiltTween;
};

}  // namespace game::washingdishes
