#pragma once
// An empty component whose scene object hosts the game's short timers (the haptics cooldowns
// and pulse trains run as tweens bound to it), so they live exactly as long as the main scene.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AssetsManager final : public engine::Component {
public:
    // The main scene's instance; `GameManager` sets it during start-up.
    static inline engine::Ref<AssetsManager> _instance;

    // Sets the static instance to this component.
    void Initialize();
};

}  // namespace game
