#pragma once
// One stage of the saga map: an object whose animation (on unscaled time, since the game is
// frozen while the map shows) plays when the map activates it. The animation's event without a
// parameter, relayed by the stage's AnimEventTriggerDetector, shows the map's continue button.
//
// Editor-set field (scene builder code): the stage's animation-event relay.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AnimEventTriggerDetector;

class SagaMapStates final : public engine::Component {
public:
    void Awake() override;
    void ActivateState() {}
    void LevelAnimEnded();

    void SetEvent(engine::Ref<AnimEventTriggerDetector> relay) { _event = std::move(relay); }

private:
    engine::Ref<AnimEventTriggerDetector> _event;
};

}  // namespace game
