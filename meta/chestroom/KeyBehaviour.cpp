/*
 * Records a key's used state before firing its animation trigger, so the state holds even when no
 * animation plays.
 */
#include "meta/chestroom/KeyBehaviour.h"

namespace game {

void KeyBehaviour::UseKey() {
    _isUsed = true;
    Fire(kUseTrigger);
}

void KeyBehaviour::ResetKey() {
    _isUsed = false;
    Fire(kResetTrigger);
}

void KeyBehaviour::Fire(const char* trigger) {
    if (_animator && _animator->IsActiveAndEnabled()) _animator->SetTrigger(trigger);
}

}  // namespace game
