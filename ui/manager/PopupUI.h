#pragma once
// A modal layer; UIManager keeps at most one open. Editor-set (scene builder code): the registry
// key (SetPopupType) and the background input blocker, an image behind the popup that catches
// every touch so nothing below it reacts while the popup shows (no code reads it after set-up).

#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/manager/BaseUI.h"
#include "ui/manager/PopupTypes.h"

namespace game {

class PopupUI : public BaseUI {
public:
    PopupTypes PopupType() const { return _type; }
    void SetPopupType(PopupTypes type) { _type = type; }

    const engine::Ref<engine::Image>& BackGroundInputBlocker() const { return _backGroundInputBlocker; }
    void SetBackGroundInputBlocker(engine::Ref<engine::Image> blocker) {
        _backGroundInputBlocker = std::move(blocker);
    }

protected:
    PopupUI() = default;

private:
    PopupTypes _type = PopupTypes::LevelEndPopup;
    engine::Ref<engine::Image> _backGroundInputBlocker;
};

}  // namespace game
