#pragma once
// The saga map: a progress map shown between levels over the frozen game. It brings its own
// lighting (editor-set, see core/minigame/LightingOverrideFields.h), which the mini-game host applies
// while the map is shown. Two static events tell the rest of the game:
// - `SagaMapOpened(map)`: the map shows, after the heads-up panel was closed and before the
//   time scale is set to 0;
// - `SagaMapClosed()`: the map has hidden, after the heads-up panel reopened and the time scale
//   returned to 1.
// Nothing shows the map yet, so neither event is raised.

#include "core/minigame/LightingOverrideFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"

namespace game {

class SagaMapManager : public engine::Component, public LightingOverrideFields {
public:
    static inline engine::StaticEvent<engine::Ref<SagaMapManager>> SagaMapOpened;
    static inline engine::StaticEvent<> SagaMapClosed;
};

}  // namespace game
