/*
 * Readies the map in Awake and asks it in Start, so the tap listener exists before the map shows.
 */
#include "meta/saga/SagaMapManipulator.h"

#include "engine/log/Log.h"
#include "meta/saga/SagaMapManager.h"

namespace game {

void SagaMapManipulator::Awake() {
    if (_manager) _manager->Initialize();
}

void SagaMapManipulator::Start() {
    if (!_manager) return;
    _manager->CheckAndOpenSagaMap(_index, [] { engine::log::Info("finished"); });
}

}  // namespace game
