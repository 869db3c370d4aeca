#pragma once
// Decides whether the animated tutorial hand may show, and remembers the last gesture so it can
// be shown again after a meta-game scene. GameManager initialises it at start-up (after the keys
// manager, before the level manager); the hand is drawn by TutorialHandOverlayUI.
//
// - Initialize(): keeps the instance, takes the hand overlay from UIManager (the editor-set one,
//   else GameManager::UIManager()), opens it (it stays open, the hand hidden inside until a gesture
//   starts), subscribes to LevelManager::LevelSessionStarted and marks itself initialised. At each
//   level start whose game type has no tutorial hand the last gesture is forgotten.
// - ShowHand(data): only when initialised and GameConfig::CanGameTutorialHand holds for the
//   session's game type (otherwise silently nothing): clears the finished flag, opens the overlay,
//   starts the gesture and remembers it. A gesture the overlay refuses (a loop type out of range,
//   a camera that is gone) is not remembered.
// - HideHand(): when initialised: marks the hand finished and hides it. Called by the mini-game
//   base when a mini-game finishes, by the level manager when a session completes, and by
//   EasyTutorialHandler::Finish. It also counts a hide (HideCount), by which a delayed show that an
//   EasyTutorialHandler scheduled before it is dropped: a delay outlasting the mini-game's finish
//   would otherwise bring the hand back during the take-down.
// - RestartTutorialHand(): the mini-game host calls it when play resumes after a meta-game scene:
//   when a gesture is remembered, its camera still exists and the hand has not finished, the
//   gesture is shown again from its start.
//
// State is static (one per world, reset with it); the overlay reference is the instance's.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "ui/tutorial/HandMovementData.h"

#include <optional>

namespace game {

class TutorialHandOverlayUI;
class UIManager;

class TutorialManager final : public engine::Component {
public:
    using HandMovementData = game::HandMovementData;
    using HandActionTypes = game::HandActionTypes;
    using LoopTypes = game::LoopTypes;

    static inline engine::Ref<TutorialManager> _instance;

    void Initialize();

    static void ShowHand(const HandMovementData& data);
    static void HideHand();
    static void RestartTutorialHand();

    static bool IsInitialized() { return _isInitialized; }
    static bool IsAlreadyFinished() { return _isAlreadyFinished; }
    static const std::optional<HandMovementData>& LastHand() { return _lastHand.Get(); }
    static int HideCount() { return _hideCount; }

    // Editor-set field (optional): the UIManager to take the hand overlay from.
    void SetUIManager(engine::Ref<UIManager> ui) { _uiManager = std::move(ui); }

private:
    static inline engine::StaticValue<bool> _isInitialized{false};
    static inline engine::StaticValue<bool> _isAlreadyFinished{false};
    static inline engine::StaticValue<std::optional<HandMovementData>> _lastHand{std::nullopt};
    static inline engine::StaticValue<int> _hideCount{0};

    void OnLevelSessionStarted();

    engine::Ref<UIManager> _uiManager;
    engine::Ref<TutorialHandOverlayUI> _tutorialHandOverlayUi;
};

}  // namespace game
