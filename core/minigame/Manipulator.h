#pragma once
// The single-mini-game harness: placed in a scene beside one mini-game, it lights the scene with
// that mini-game's settings and activates it with the given variant, without the main scene's
// managers. Unlike the host it applies the mini-game's fog (when the mini-game asks for fog) and
// leaves every setting the mini-game does not override as the scene has it; it neither
// instantiates nor restores anything.
//
// Editor-set fields (SetManager, SetMiniGameLevelIndex) must be set before the component wakes:
// build it inside a wake batch (a prefab or a scene load) or on an inactive object.

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Manipulator final : public engine::Component {
public:
    void SetManager(engine::Ref<MiniGameManager> manager) { _manager = std::move(manager); }
    void SetMiniGameLevelIndex(int index) { _miniGameLevelIndex = index; }

protected:
    void Awake() override;

private:
    engine::Ref<MiniGameManager> _manager;
    int _miniGameLevelIndex = 0;
};

}  // namespace game
