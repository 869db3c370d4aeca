/*
 * Passes the end of a stage's animation to the registered map, and does nothing when there is
 * none.
 */
#include "meta/saga/SagaMapStates.h"

#include "core/util/AnimEventTriggerDetector.h"
#include "meta/saga/SagaMapManager.h"

namespace game {

void SagaMapStates::Awake() {
    if (_event) _event->AnimEventOccuredNonParam.Subscribe(*this, [this] { LevelAnimEnded(); });
}

void SagaMapStates::LevelAnimEnded() {
    if (auto map = SagaMapManager::Instance()) map->ShowUI();
}

}  // namespace game
