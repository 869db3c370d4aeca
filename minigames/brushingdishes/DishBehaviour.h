#pragma once
// The dish being brushed. Once clean (CleanIt, first call only) it is lifted to its target place
// in 1 s and, 0.4 s after it arrives, raises OnCleaned; the level then hides its dirt layers
// (DeactivatePaintables), brings it back and plays its clean animation (PlayAnimationForCleanDish:
// the trigger "Clean"). That animation ends with the animation event "OnFinish", which raises the
// level's OnFinish (OnFinish()).
//
// Editor-set: SetLevelManager, SetTargetTransform, Paintables (the dirt layers' objects),
// Animator (on this object, so the clip's event reaches this component).

#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game::brushingdishes {

class BrushingDishesLevelManager;

class DishBehaviour final : public engine::Component, public engine::IAnimationEventReceiver {
public:
    static constexpr int Clean = engine::Animator::StringToHash("Clean");
    static constexpr const char* kFinishEvent = "OnFinish";
    static constexpr float kLiftSeconds = 1.0f;
    static constexpr float kCleanedDelaySeconds = 0.4f;

    engine::Event<> OnCleaned;

    // Editor-set.
    std::vector<engine::Ref<engine::GameObject>> Paintables;
    engine::Ref<engine::Animator> Animator;
    void SetLevelManager(const engine::Ref<BrushingDishesLevelManager>& level) { _levelManager = level; }
    void SetTargetTransform(const engine::Ref<engine::Transform>& target) { _targetTransform = target; }

    void CleanIt();
    void DeactivatePaintables();
    void PlayAnimationForCleanDish();
    // The clean animation's end: raises the level's OnFinish.
    void OnFinish();
    void Initialize() { _isCleaned = false; }

    bool IsCleaned() const { return _isCleaned; }

    void OnAnimationEvent(std::string_view function, std::string_view text) override;

private:
    engine::Ref<BrushingDishesLevelManager> _levelManager;
    engine::Ref<engine::Transform> _targetTransform;
    bool _isCleaned = false;
};

}  // namespace game::brushingdishes
