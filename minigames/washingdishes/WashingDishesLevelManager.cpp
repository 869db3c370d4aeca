/*
 * Takes the dishes one by one through the sink: fly under the faucet, wash, fly to the rack, next.
 * ActivateNextDish brings a dish, its OnWashed leads to PlaceCleanDish, and the landing there
 * calls ActivateNextDish again until the dishes run out and OnFinish is raised. Press and release
 * drive the water independently of this, so the painter is switched on only where the finger, the
 * tilted faucet and an enabled, unwashed dish come together.
 */
#include "minigames/washingdishes/WashingDishesLevelManager.h"

#include <cstddef>

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/washingdishes/DishBehaviour.h"
#include "minigames/washingdishes/WashingDishesFauncetBehaviour.h"
#include "minigames/washingdishes/WashingDishesInputManager.h"

namespace game::washingdishes {

// Wires the events but moves no dish; the first one comes with a call to ActivateNextDish. Dishes
// is cut to the number of rack places, which keeps the index used in PlaceCleanDish within
// CleanDishTransforms.
void WashingDishesLevelManager::Initialize(WashingDishesInputManager& input, engine::GameObject& faucetHolder,
                                           WashingDishesFauncetBehaviour& faucet) {
    _faucetHolder = engine::Ref<engine::GameObject>(faucetHolder);
    _fauncetBehaviour = engine::Ref<WashingDishesFauncetBehaviour>(faucet);
    if (CleanDishTransforms.size() < Dishes.size()) {
        engine::log::Error("WashingDishesLevelManager '{}': {} dishes but {} rack places; the dishes without a place "
                           "are left out",
                           gameObject().Name(), Dishes.size(), CleanDishTransforms.size());
        // The extra dishes are hidden before the resize, while the list still refers to them.
        for (std::size_t i = CleanDishTransforms.size(); i < Dishes.size(); ++i)
            if (DishBehaviour* dish = Dishes[i].Get()) dish->gameObject().SetActive(false);
        Dishes.resize(CleanDishTransforms.size());
    }
    for (const auto& ref : Dishes) {
        DishBehaviour* dish = ref.Get();
        if (!dish) continue;
        dish->Initialize(input);
        dish->OnWashed.Subscribe(*this, [this] { OnWashedDish(); });
    }
    input.OnSelected.Subscribe(*this, [this](const PointerEventPtr&) { WaterOn(); });
    input.OnReleased.Subscribe(*this, [this](const PointerEventPtr&) { WaterOff(); });
}

// False while a dish is flying in, since it is enabled only on arrival, and false again from the
// moment it passes the clean test.
bool WashingDishesLevelManager::DishUnderWater() const {
    const DishBehaviour* dish = _currentDish.Get();
    return dish && dish->Enable && !dish->IsWashed();
}

void WashingDishesLevelManager::SetPainter(bool on) {
    if (engine::GameObject* painter = PainterObject.Get()) painter->SetActive(on);
}

void WashingDishesLevelManager::StopWaterTweens() {
    engine::Tween::Kill(_rateTween);
    engine::Tween::Kill(_tiltTween);
}

void WashingDishesLevelManager::WaterOn() {
    WashingDishesFauncetBehaviour* faucet = _fauncetBehaviour.Get();
    engine::GameObject* holder = _faucetHolder.Get();
    if (!faucet || !holder) return;
    // Only one pair of water tweens may run, or the old and the new one would both write the rate
    // and the tilt.
    StopWaterTweens();
    _fingerDown = true;
    _rateTween = engine::Tween::Value(faucet->gameObject(), 0.0f, 1.0f, kWaterSeconds,
                                      [this](float p) {
                                          if (auto* f = _fauncetBehaviour.Get()) f->HandleWaterParticles(p);
                                      });
    _tiltTween = engine::Tween::Rotate(holder->transform(), {0.0f, 0.0f, kTiltDegrees}, kTiltSeconds)
                     .SetOnComplete([this] {
                         _tilted = true;
                         // The painter waits for the full tilt. If no dish is ready by then, the
                         // arrival in ActivateNextDish switches it on instead.
                         SetPainter(_fingerDown && DishUnderWater());
                     });
}

void WashingDishesLevelManager::WaterOff() {
    WashingDishesFauncetBehaviour* faucet = _fauncetBehaviour.Get();
    engine::GameObject* holder = _faucetHolder.Get();
    // After a short tap the tilt is still under way; killing it keeps its completion from
    // switching the painter on with no finger down.
    StopWaterTweens();
    _fingerDown = false;
    _tilted = false;
    // The state and the painter are reset before the check for a faucet, so a release takes effect
    // even without one.
    SetPainter(false);
    if (!faucet || !holder) return;
    _rateTween = engine::Tween::Value(faucet->gameObject(), 1.0f, 0.0f, kWaterSeconds,
                                      [this](float p) {
                                          if (auto* f = _fauncetBehaviour.Get()) f->HandleWaterParticles(p);
                                      });
    _tiltTween = engine::Tween::Rotate(holder->transform(), {0.0f, 0.0f, 0.0f}, kTiltSeconds);
}

void WashingDishesLevelManager::ActivateNextDish() {
    // Tested before the list is indexed: after the third of three dishes lands, the index is 3 and
    // there is no such entry. An empty list finishes at once.
    if (_totalWashedDishes >= static_cast<int>(Dishes.size())) {
        StopWaterTweens();
        if (WashingDishesFauncetBehaviour* faucet = _fauncetBehaviour.Get()) {
            faucet->DeactivateBubbles();
            faucet->HandleWaterParticles(0.0f);
        }
        SetPainter(false);
        if (engine::GameObject* holder = _faucetHolder.Get())
            engine::Tween::Rotate(holder->transform(), {0.0f, 0.0f, 0.0f}, kTiltSeconds);
        OnFinish.Raise();
        return;
    }
    _currentDish = Dishes[static_cast<std::size_t>(_currentDishIndex)];
    DishBehaviour* dish = _currentDish.Get();
    const engine::Transform* place = DishTransform.Get();
    if (!dish || !place) {
        engine::log::Error("WashingDishesLevelManager '{}': dish {} or its place under the faucet is missing",
                           gameObject().Name(), _currentDishIndex);
        return;
    }
    engine::Tween::Move(dish->transform(), place->Position(), kFlySeconds);
    // Move and turn last equally long, so the end of the turn also marks the arrival.
    engine::Tween::Rotate(dish->transform(), place->EulerAngles(), kFlySeconds).SetOnComplete([this] {
        if (DishBehaviour* d = _currentDish.Get()) d->Enable = true;
        // The finger may have been held since the last dish with the faucet already tilted; no new
        // press would come to start the painter.
        SetPainter(_fingerDown && _tilted && DishUnderWater());
    });
}

// Raises OnDishWashed before the count goes up. _currentDishIndex stays on this dish until it
// lands on the rack.
void WashingDishesLevelManager::OnWashedDish() {
    DishBehaviour* dish = _currentDish.Get();
    if (!dish) return;
    OnDishWashed.Raise();
    dish->OnWashed.Unsubscribe(*this);
    _totalWashedDishes += 1;
    SetPainter(false);
    PlaceCleanDish(*dish, _currentDishIndex);
}

void WashingDishesLevelManager::PlaceCleanDish(DishBehaviour& cleanDish, int currentIndex) {
    const engine::Transform* rack = CleanDishTransforms[static_cast<std::size_t>(currentIndex)].Get();
    // With no rack place set, the dish flies to where it already is; the tweens still run, so
    // their completion still brings the next dish.
    const engine::Vector3 to = rack ? rack->Position() : cleanDish.transform().Position();
    const engine::Vector3 angles = rack ? rack->EulerAngles() : cleanDish.transform().EulerAngles();
    engine::Tween::Move(cleanDish.transform(), to, kFlySeconds);
    // The callback runs after this method has returned, so it holds its own reference and checks
    // that the dish still exists.
    engine::Ref<DishBehaviour> placed(cleanDish);
    engine::Tween::Rotate(cleanDish.transform(), angles, kFlySeconds).SetOnComplete([this, placed] {
        VibrationManager::Vibrate(HapticFeedbackTypes::LightImpact);
        if (DishBehaviour* d = placed.Get()) {
            d->DeActivateControls();
            d->Enable = false;
        }
        // The index moves on only at the landing, so the next dish does not set off while this one
        // is in the air.
        _currentDishIndex += 1;
        ActivateNextDish();
    });
}

}  // namespace game::washingdishes
