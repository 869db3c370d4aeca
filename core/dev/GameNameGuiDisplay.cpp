/*
 * Redraws one label in every LateUpdate from the session LevelManager holds at that moment, so a
 * level change shows up without an event subscription. The overlay is created in Awake, shown and
 * hidden with the component, and destroyed with it.
 */
#include "core/dev/GameNameGuiDisplay.h"

#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/level/LevelManager.h"

namespace game {

std::string GameNameGuiDisplay::LabelText(const LevelSessionData& session) {
    return "GAME :  " + std::string(ToString(session.MiniGameType())) + "  " +
           std::string(ToString(session.CurrentLevelID()));
}

void GameNameGuiDisplay::Awake() {
    _overlay.Create("GameNameGuiDisplay Text", 1);
}

void GameNameGuiDisplay::OnEnable() {
    _overlay.SetVisible(true);
}

void GameNameGuiDisplay::LateUpdate() {
    const auto& session = LevelManager::Session();
    // LabelText needs a session to read, so it is called only when there is one.
    _overlay.Draw(0, 5, session ? LabelText(*session) : std::string());
}

void GameNameGuiDisplay::OnDisable() {
    _overlay.SetVisible(false);
}

void GameNameGuiDisplay::OnDestroy() {
    _overlay.Destroy();
}

}  // namespace game
