#pragma once
// A mini-game scene's list of tutorial hand phases, shown by index: each phase names its camera,
// its gesture, two scene transforms whose world positions (read when the phase is shown) give the
// start and end, its loop type and its slide time.
//
// - ShowTutorial(index, delay): cancels a pending show; after `delay` seconds of game time turns
//   phase `index` into a HandMovementData and asks TutorialManager::ShowHand (which shows nothing
//   on a game type without a tutorial hand).
// - ShowWithCustomCamera(index, camera, delay): turns phase `index` into a gesture at once, with
//   `camera` in place of its own, and shows it after `delay`.
// - Finish(): cancels a pending show and hides the hand (TutorialManager::HideHand).
// The pending show is a delayed call bound to this component's object, so it dies with the
// scene; it is also dropped when the hand was hidden after it was scheduled (a mini-game that
// finished before the delay ran out does not bring the hand back). An index outside the list is
// logged as an error and nothing shows; so is a phase whose transforms are gone.
//
// Editor-set field: the phases (SetTutorialPhases, scene builder code; empty at construction).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenWrapper.h"
#include "ui/tutorial/HandMovementData.h"

#include <optional>

namespace game {

class EasyTutorialHandler final : public engine::Component {
public:
    struct HandMovementDataWithTransforms {
        engine::Ref<engine::Camera> RenderingCamera;
        HandActionTypes HandActionType = HandActionTypes::Click;
        engine::Ref<engine::Transform> FromObject;
        engine::Ref<engine::Transform> ToObject;
        LoopTypes LoopType = LoopTypes::Normal;
        float Time = 1.0f;

        // The gesture with the two transforms' current world positions; empty when one is gone.
        std::optional<HandMovementData> ToHandMovementData() const;
    };

    void ShowTutorial(int index, float delay);
    void ShowWithCustomCamera(int index, engine::Ref<engine::Camera> camera, float delay);
    void Finish();

    void SetTutorialPhases(std::vector<HandMovementDataWithTransforms> phases) {
        _tutorialPhases = std::move(phases);
    }
    const std::vector<HandMovementDataWithTransforms>& TutorialPhases() const { return _tutorialPhases; }

private:
    std::optional<HandMovementData> Phase(int index) const;
    void ShowLater(std::optional<HandMovementData> data, float delay);

    std::vector<HandMovementDataWithTransforms> _tutorialPhases;
    engine::TweenWrapper _tweenWrapper;
};

}  // namespace game
