#pragma once
// A full-screen layer of which exactly one is active (the heads-up panel). Its registry key is
// the editor-set type (SetPanelType, scene builder code).

#include "ui/manager/BaseUI.h"
#include "ui/manager/PanelTypes.h"

namespace game {

class PanelUI : public BaseUI {
public:
    PanelTypes PanelType() const { return _type; }
    void SetPanelType(PanelTypes type) { _type = type; }

protected:
    PanelUI() = default;

private:
    PanelTypes _type = PanelTypes::GamePanel;
};

}  // namespace game
