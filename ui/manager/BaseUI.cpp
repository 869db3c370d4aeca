/*
 * Switches a screen's object on and off between its hooks. Each flag changes first, so a nested
 * call in the same direction returns, while an opposite one runs through.
 */
#include "ui/manager/BaseUI.h"

#include "engine/core/GameObject.h"

namespace game {

void BaseUI::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    OnInitialize();
}

void BaseUI::Open(const std::any& parameters) {
    if (_isOpen) return;
    _isOpen = true;
    OnBeforeOpen(parameters);
    gameObject().SetActive(true);
    OnAfterOpen(parameters);
    Opened.Raise();
}

void BaseUI::Close() {
    if (!_isOpen) return;
    _isOpen = false;
    OnBeforeClose();
    gameObject().SetActive(false);
    OnAfterClose();
    Closed.Raise();
}

}  // namespace game
