#pragma once
// The bin beside the fridge. Its collider is what a trash food's trigger meets; StablePath1 and
// Target are the first stop and the final spot of a food on its way in; its animator opens the
// lid on the trigger "OpenDoor"; its label counts thrown "/" total.
//
// - Inititalize(total): total and thrown count stored (thrown 0), the label shows "0/total".
// - OpenDoor(): the lid's trigger, one more thrown, the label refreshed; once thrown reaches the
//   total, OnFinish is raised (on that same throw, and again on any later one).
// - UpdateTrashText(thrown, total): the label becomes "<thrown>/<total>" in decimal.
//
// Missing scene references (animator, label) skip their step. Editor-set: StablePath1, Target,
// SetAnimator, SetText.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace game::refrigeratorcleaning {

class RefrigatorTrashBehaviour final : public engine::Component {
public:
    static constexpr int Door = engine::Animator::StringToHash("OpenDoor");

    engine::Event<> OnFinish;

    // Editor-set.
    engine::Ref<engine::Transform> StablePath1;
    engine::Ref<engine::Transform> Target;
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }
    void SetText(engine::Ref<engine::Text> text) { _text = std::move(text); }

    void Inititalize(int totalTrash);
    void UpdateTrashText(int thrownNumber, int totalTrash);
    void OpenDoor();

    int TotalTrashCount() const { return _totalTrashCount; }
    int ThrownTrashCount() const { return _thrownTrashCount; }
    // The label's text ("" without a label).
    std::string Label() const;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _text;
    int _totalTrashCount = 0;
    int _thrownTrashCount = 0;
};

}  // namespace game::refrigeratorcleaning
