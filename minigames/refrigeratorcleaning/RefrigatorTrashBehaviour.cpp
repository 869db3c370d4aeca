/*
 * Keeps the bin's count of thrown foods and shows it. Inititalize has to run before the first
 * throw, because the total starts at 0 and a single OpenDoor would then already raise OnFinish.
 */
#include "minigames/refrigeratorcleaning/RefrigatorTrashBehaviour.h"

namespace game::refrigeratorcleaning {

void RefrigatorTrashBehaviour::Inititalize(int totalTrash) {
    _totalTrashCount = totalTrash;
    _thrownTrashCount = 0;
    UpdateTrashText(_thrownTrashCount, _totalTrashCount);
}

void RefrigatorTrashBehaviour::UpdateTrashText(int thrownNumber, int totalTrash) {
    if (engine::Text* text = _text.Get()) text->SetText(std::to_string(thrownNumber) + "/" + std::to_string(totalTrash));
}

void RefrigatorTrashBehaviour::OpenDoor() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(Door);
    _thrownTrashCount += 1;
    UpdateTrashText(_thrownTrashCount, _totalTrashCount);
    // The label is refreshed first, so listeners already find "3/3" on the third of three throws.
    if (_thrownTrashCount >= _totalTrashCount) OnFinish.Raise();
}

std::string RefrigatorTrashBehaviour::Label() const {
    const engine::Text* text = _text.Get();
    return text ? text->text() : std::string();
}

}  // namespace game::refrigeratorcleaning
