#pragma once
// Overlay of testing builds that names the running level on line 5 of the upper-left corner (see
// DebugTextOverlay.h for the style): "GAME :  " followed by the session's mini-game type, two
// spaces and its level ID ("GAME :  TyreCleaning  Ea"). Without a level session the label is
// empty.

#include <string>

#include "core/dev/DebugTextOverlay.h"
#include "core/level/SessionData.h"
#include "engine/core/Component.h"

namespace game {

class GameNameGuiDisplay final : public engine::Component {
public:
    static std::string LabelText(const LevelSessionData& session);

    const DebugTextOverlay& Overlay() const { return _overlay; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    DebugTextOverlay _overlay;
};

}  // namespace game
