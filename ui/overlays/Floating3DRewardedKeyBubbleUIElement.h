#pragma once
// The floating key balloon. Popped (argument: the balloon) is raised when it pops; the keys
// manager then flies KeyObject, the key model inside it, into the key slots. No key balloon is in
// the scene yet, so Popped is never raised.
//
// Editor-set field (scene builder code): the key model.

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "ui/overlays/Floating3DItemOverlayUIElement.h"

namespace game {

class Floating3DRewardedKeyBubbleUIElement final : public Floating3DItemOverlayUIElement {
public:
    static inline engine::StaticEvent<Floating3DItemOverlayUIElement&> Popped;

    const engine::Ref<engine::GameObject>& KeyObject() const { return _keyObject; }
    void SetKeyObject(engine::Ref<engine::GameObject> keyObject) { _keyObject = std::move(keyObject); }

private:
    engine::Ref<engine::GameObject> _keyObject;
};

}  // namespace game
