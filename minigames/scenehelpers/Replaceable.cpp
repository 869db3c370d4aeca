/*
 * Switches the object held in _toolMesh on or off, looking the reference up afresh at each call.
 */
#include "minigames/scenehelpers/Replaceable.h"

namespace game::scenehelpers {

void Replaceable::Enable() {
    if (engine::GameObject* mesh = _toolMesh.Get()) mesh->SetActive(true);
}

void Replaceable::Disable() {
    if (engine::GameObject* mesh = _toolMesh.Get()) mesh->SetActive(false);
}

}  // namespace game::scenehelpers
