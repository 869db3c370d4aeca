#pragma once
// Base of the overlays that own one floating 3D balloon (the key balloon, the two prize
// balloons). They sit below the floating-area keeper's overlays parent.
//
// Hooks: OnBeforeOpen disables the balloon (leg cancelled, object inactive) and puts it at the
// overlay's origin, so every opening starts from there; OnAfterOpen starts it floating;
// OnAfterClose disables it; OnBeforeClose does nothing. OnUpdated() restarts the floating with
// fresh targets from the current area (nothing calls it on a resolution change, so running legs
// finish at their old targets).
//
// Design choice: an overlay built without a balloon builds its default one at initialisation
// (BuildDefaultElement, ui/overlays/Floating3DBalloonBuilder.h), so the UI root needs no balloon
// code of its own; a scene that sets a balloon keeps it.
//
// Editor-set field (scene builder code): the balloon.

#include <utility>

#include "engine/core/Ref.h"
#include "ui/manager/OverlayUI.h"
#include "ui/overlays/Floating3DItemOverlayUIElement.h"

namespace game {

class Floating3DItemOverlayUI : public OverlayUI {
public:
    const engine::Ref<Floating3DItemOverlayUIElement>& Element() const { return _element; }
    void SetElement(engine::Ref<Floating3DItemOverlayUIElement> element) { _element = std::move(element); }

    virtual void OnUpdated();

protected:
    Floating3DItemOverlayUI() = default;

    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override;

    virtual engine::Ref<Floating3DItemOverlayUIElement> BuildDefaultElement() = 0;

private:
    engine::Ref<Floating3DItemOverlayUIElement> _element;
};

}  // namespace game
