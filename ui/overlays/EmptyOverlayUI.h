#pragma once
// An overlay whose open and close hooks do nothing: opening shows its object, closing hides it.
// The overlays that have no content yet derive from it.

#include "ui/manager/OverlayUI.h"

namespace game {

class EmptyOverlayUI : public OverlayUI {
protected:
    EmptyOverlayUI() = default;

    void OnBeforeOpen(const std::any&) override {}
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}
};

}  // namespace game
