#pragma once
// The fridge: the root component of each level template. It wires its foods and its bin and says
// when the last trash food is in.
//
// - Initialize(camera), in this order: the food components under the trash-food parent and the
//   healthy-food parent are collected (active ones, depth first); both doors' local rotations
//   become the identity (the open pose); the bin is initialised with the number of trash foods
//   and Finished listens to its OnFinish; every trash food gets the drag plane and the camera, is
//   initialised, and OnTrashThrown and the hint listen to it; every healthy food gets the camera
//   and the hint listens to it.
// - OnTrashThrown: the bin's OpenDoor, then the rigid-impact haptic.
// - ShowFeedbackForAllTrashFood(on): only when `on` differs from the hint's state: every trash
//   food's hint circle is switched (foods without one are skipped). A healthy tap turns the hint
//   on, a trash grab off.
// - Finished (the bin's OnFinish): stops listening to the bin and to the trash foods' throws, sets
//   the animator's trigger "Finish" (the doors swing shut) and raises OnMinigameFinish 0.6 s later
//   (a delayed call on the fridge's object).
//
// A fridge without trash foods could never finish; the level builder refuses such a layout
// (RefrigeratorLevels.h), and Initialize logs it as an error if one is built otherwise.
//
// Editor-set (public fields, set by the level builder): UpperDoor, LowerDoor, DragPlane, Trash,
// HealthyFoodParent, TrashFoodParent, Animator.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game::refrigeratorcleaning {

class RefrigatorFoodBehaviour;
class RefrigatorTrashBehaviour;

class RefrigatorBehaviour final : public engine::Component {
public:
    static constexpr int Finish = engine::Animator::StringToHash("Finish");
    static constexpr float kFinishDelay = 0.6f;

    engine::Event<> OnMinigameFinish;

    // Editor-set.
    engine::Ref<engine::Transform> UpperDoor;
    engine::Ref<engine::Transform> LowerDoor;
    engine::Ref<engine::GameObject> DragPlane;
    engine::Ref<RefrigatorTrashBehaviour> Trash;
    engine::Ref<engine::Transform> HealthyFoodParent;
    engine::Ref<engine::Transform> TrashFoodParent;
    engine::Ref<engine::Animator> Animator;

    void Initialize(const engine::Ref<engine::Camera>& camera);
    void OnTrashThrown();
    void ShowFeedbackForAllTrashFood(bool isActive);
    void Finished();

    const std::vector<engine::Ref<RefrigatorFoodBehaviour>>& TrashFoods() const { return _trashFoods; }
    const std::vector<engine::Ref<RefrigatorFoodBehaviour>>& HealthyFoods() const { return _healthyFoods; }
    bool IsShowingFeedback() const { return _isShowingFeedback; }

private:
    std::vector<engine::Ref<RefrigatorFoodBehaviour>> _trashFoods;
    std::vector<engine::Ref<RefrigatorFoodBehaviour>> _healthyFoods;
    bool _isShowingFeedback = false;
    engine::Subscription _binFinish;
    std::vector<engine::Subscription> _throws;
};

}  // namespace game::refrigeratorcleaning
