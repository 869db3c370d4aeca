/*
 * Ties the balloon's activity to its overlay's life: off and centred before opening, drifting once
 * open, off again after closing.
 */
#include "ui/overlays/Floating3DItemOverlayUI.h"

#include "engine/core/GameObject.h"

namespace game {

void Floating3DItemOverlayUI::OnInitialize() {
    if (!_element) _element = BuildDefaultElement();
}

void Floating3DItemOverlayUI::OnBeforeOpen(const std::any&) {
    if (!_element) return;
    // Disabled before the move, so no running leg can pull the balloon off the origin again.
    _element->Disable();
    _element->transform().SetLocalPosition(engine::Vector3{});
}

void Floating3DItemOverlayUI::OnAfterOpen(const std::any&) {
    if (_element) _element->StartFloating();
}

void Floating3DItemOverlayUI::OnAfterClose() {
    if (_element) _element->Disable();
}

void Floating3DItemOverlayUI::OnUpdated() {
    if (_element) _element->UpdateFloating();
}

}  // namespace game
