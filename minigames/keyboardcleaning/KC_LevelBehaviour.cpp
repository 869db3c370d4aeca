/*
 * Links one slime to its level: the slime's WorkCompleted is passed on as LevelCompleted, and a
 * material change reaches each listed renderer, so blob and bent sheet keep the same look.
 */
#include "minigames/keyboardcleaning/KC_LevelBehaviour.h"

#include "minigames/keyboardcleaning/KC_SlimeBehaviour.h"

namespace game::keyboardcleaning {

void KC_LevelBehaviour::InitializeLevel() {
    KC_SlimeBehaviour* slime = _slime.Get();
    if (!slime) return;
    slime->Initialize();
    slime->WorkCompleted.Subscribe(*this, [this] { CompleteLevel(); });
}

void KC_LevelBehaviour::SwitchMaterial(const std::shared_ptr<engine::Material>& material) {
    for (const auto& mesh : _slimeMeshes)
        if (engine::Renderer* renderer = mesh.Get()) renderer->SetSharedMaterial(material);
}

}  // namespace game::keyboardcleaning
