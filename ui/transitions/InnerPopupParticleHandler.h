#pragma once
// Lifts a particle effect authored inside a popup out of the popup's hierarchy: each time its
// object is enabled it moves itself under the parent of the root transform, keeping its world
// position, so the effect plays (and draws) outside the popup.
//
// Editor-set field (scene builder code): the root transform.

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class InnerPopupParticleHandler final : public engine::Component {
public:
    void SetRoot(engine::Ref<engine::Transform> root) { _root = std::move(root); }

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Transform> _root;
};

}  // namespace game
