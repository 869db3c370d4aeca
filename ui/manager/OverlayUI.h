#pragma once
// A layer of level helpers (balloons, key slots, description, tutorial hand, rate-us prompt); any
// number may be open together. Its registry key is the editor-set type (SetOverlayType, scene
// builder code). Whether an overlay counts as open is UIManager's list, not its own IsOpen.
//
// UpdateOverlays() raises the static Updated event; the screen fitting calls it after a change of
// resolution.

#include "engine/core/WorldStatic.h"
#include "ui/manager/BaseUI.h"
#include "ui/manager/OverlayTypes.h"

namespace game {

class OverlayUI : public BaseUI {
public:
    static inline engine::StaticEvent<> Updated;
    static void UpdateOverlays() { Updated.Raise(); }

    OverlayTypes OverlayType() const { return _type; }
    void SetOverlayType(OverlayTypes type) { _type = type; }

protected:
    OverlayUI() = default;

private:
    OverlayTypes _type = OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
};

}  // namespace game
