#pragma once
// Asks the player now and then to rate the game once enough levels are played. GameManager
// initialises it last at start-up, after the first level has started.
//
// Initialize() subscribes to LevelManager::LevelSessionCompleted. At each completed level
// (successful or failed alike) whose level number (the session's CurrentLevelIndex + 1) is at least
// GameConfig::ShowRateUsAfterLevel(), it calls AndroidRateUs::Enable on the prompt registered with
// UIManager (the editor-set one, else GameManager::UIManager()); the prompt decides whether to
// appear (ui/overlays/AndroidRateUs.h). Without a UIManager or a registered prompt the call is
// logged once per completion and skipped. The manager keeps no state of its own.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class UIManager;

class RateUsManager final : public engine::Component {
public:
    void Initialize();

    // Editor-set field (optional): the UIManager to take the prompt from.
    void SetUIManager(engine::Ref<UIManager> ui) { _uiManager = std::move(ui); }

private:
    void OnLevelSessionCompleted();

    engine::Ref<UIManager> _uiManager;
};

}  // namespace game
