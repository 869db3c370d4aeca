#pragma once
// Base of the transitions that tweens drive themselves: its open and close hooks do nothing, a
// subclass overrides the ones it needs.

#include "ui/manager/TransitionUI.h"

namespace game {

class TweenTrasitionUI : public TransitionUI {
protected:
    TweenTrasitionUI() = default;

    void OnBeforeOpen(const std::any&) override {}
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}
};

}  // namespace game
