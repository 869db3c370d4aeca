#pragma once
// Opens the saga map for one level number: when its object wakes it initialises the map, and
// when it starts it asks the map to show for its level number (the map shows only for every
// fifth level, with the remote switch on). The completion only logs "finished".
//
// The mini-game host places one in every level it starts, with that level's number, as a level
// scene would carry it.
//
// Editor-set fields (scene builder code): the map and the level number.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SagaMapManager;

class SagaMapManipulator final : public engine::Component {
public:
    void Awake() override;
    void Start() override;

    void SetManager(engine::Ref<SagaMapManager> manager) { _manager = std::move(manager); }
    void SetIndex(int levelNumber) { _index = levelNumber; }

private:
    engine::Ref<SagaMapManager> _manager;
    int _index = 0;
};

}  // namespace game
