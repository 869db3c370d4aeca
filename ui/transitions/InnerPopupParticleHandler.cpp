/*
 * Moves the effect up beside its root on enabling; without a root it stays put.
 */
#include "ui/transitions/InnerPopupParticleHandler.h"

#include "engine/core/GameObject.h"

namespace game {

void InnerPopupParticleHandler::OnEnable() {
    if (engine::Transform* root = _root.Get()) transform().SetParent(root->Parent(), true);
}

}  // namespace game
