#pragma once
// The keyboard levels of the template: Initialize shows the level object of the variant (variant
// mod the number of level objects) and initialises it; its completion finishes the mini-game 0.75 s
// later. SwitchSlime gives the level's slime the material of the tool variant in use.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::keyboardcleaning {

class KC_LevelBehaviour;

class KC_Gameplay final : public engine::Component {
public:
    static constexpr float kFinishDelaySeconds = 0.75f;

    std::vector<engine::Ref<KC_LevelBehaviour>> _levelsList;

    void Initialize(int index);
    void SwitchSlime();
    void FinishLevel();

    const engine::Ref<KC_LevelBehaviour>& CurrentLevel() const { return _currentLevel; }

private:
    engine::Ref<KC_LevelBehaviour> _currentLevel;
};

}  // namespace game::keyboardcleaning
