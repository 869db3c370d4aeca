#pragma once
// Screens of each kind that write every hook they run into one shared log, with the state their
// object was in ("OnBeforeOpen:inactive"), for tests of the registry and the hook order.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/manager/OverlayUI.h"
#include "ui/manager/PanelUI.h"
#include "ui/manager/PopupUI.h"
#include "ui/manager/TransitionUI.h"

namespace game::test {

using HookLog = std::vector<std::string>;

template <class Kind>
class Recording : public Kind {
public:
    std::shared_ptr<HookLog> log = std::make_shared<HookLog>();
    std::function<void()> onInitialize;
    std::any lastParameters;

protected:
    void Write(const std::string& hook) {
        log->push_back(this->gameObject().Name() + "." + hook + ":" +
                       (this->gameObject().ActiveSelf() ? "active" : "inactive"));
    }
    void OnInitialize() override {
        Write("OnInitialize");
        if (onInitialize) onInitialize();
    }
    void OnBeforeOpen(const std::any& parameters) override {
        lastParameters = parameters;
        Write("OnBeforeOpen");
    }
    void OnAfterOpen(const std::any&) override { Write("OnAfterOpen"); }
    void OnBeforeClose() override { Write("OnBeforeClose"); }
    void OnAfterClose() override { Write("OnAfterClose"); }
};

class RecordingPanel final : public Recording<PanelUI> {};
class OtherPanel final : public Recording<PanelUI> {};
class RecordingPopup final : public Recording<PopupUI> {};
class RecordingOverlay final : public Recording<OverlayUI> {};
class RecordingTransition final : public Recording<TransitionUI> {};

}  // namespace game::test
