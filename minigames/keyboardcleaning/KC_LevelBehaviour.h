#pragma once
// One keyboard level object (pre-placed in the template, inactive): its slime and the renderers
// that show the slime's material (the stretchable slime and the bent one).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game::keyboardcleaning {

class KC_SlimeBehaviour;

class KC_LevelBehaviour final : public engine::Component {
public:
    engine::Ref<KC_SlimeBehaviour> _slime;
    std::vector<engine::Ref<engine::Renderer>> _slimeMeshes;

    engine::Event<> LevelCompleted;

    // Initialises the slime and raises LevelCompleted when its work is done.
    void InitializeLevel();
    void SwitchMaterial(const std::shared_ptr<engine::Material>& material);
    void CompleteLevel() { LevelCompleted.Raise(); }
};

}  // namespace game::keyboardcleaning
