#pragma once
// The one component of the main scene that starts the game, and the way the rest of the game
// reaches the main managers (the static accessors below).
//
// When it wakes (once per main scene):
//   1. the static instance is set; 2. target frame rate 60; 3. multi-touch on;
//   4. its own handlers subscribe, before any manager initialises, so it is the first subscriber
//      of each: LevelEndPopupUI::NextLevelClicked, then LevelManager's LevelSessionCompleted,
//      LevelSessionStarted, FrontMicroGameStarted, FrontMicroGameFinished, EndMicroGameStarted,
//      EndMicroGameFinished;
//   5. the managers initialise in this order: RewardedObjectManager, the AssetsManager static
//      (set directly), GameDataManager, UIManager, MiniGameSystemManager, RewardedKeysManager,
//      TutorialManager, the ShopMetaManager when the scene has one (not required: the shops are
//      off by default), LevelManager (which loads the saved level: the first mini-game is
//      running when this call returns), RateUsManager.
// Afterwards it does four small jobs in the level flow:
//   - a completed level session opens the level-end popup with the completion object unchanged;
//   - the popup's NextLevelClicked loads the next level;
//   - FrontMicroGameFinished (the offer before the mini-game closed, or none opened) opens the
//     primary, then the secondary money-bubble overlay, each where the session's game type
//     shows it;
//   - EndMicroGameStarted and EndMicroGameFinished (the mini-game is taken down: finish and
//     restart alike) close both money-bubble overlays, primary first.
//
// Design choices:
// - A reference the scene left empty is logged as an error naming the manager, and that step is
//   skipped; the others still run, so a partial scene fails loudly instead of throwing halfway
//   through start-up. Without a UIManager the popup and overlay jobs do nothing.
// - The subscriptions are bound to this component: a destroyed GameManager is never called.
//
// Editor-set references (scene builder code, the Set... calls): the nine managers. The statics
// read the references of the GameManager that woke last; they read empty once it is gone.

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AssetsManager;
class GameDataManager;
class LevelManager;
class UIManager;
class MiniGameSystemManager;
class RateUsManager;
class ShopMetaManager;
class TutorialManager;
class RewardedObjectManager;
namespace Managers {
class RewardedKeysManager;
}

class GameManager final : public engine::Component {
public:
    static engine::Ref<game::UIManager> UIManager();
    static engine::Ref<game::LevelManager> LevelManager();
    static engine::Ref<game::GameDataManager> GameDataManager();
    static engine::Ref<game::AssetsManager> AssetsManager();
    static engine::Ref<game::MiniGameSystemManager> MiniGameSystemManager();
    static engine::Ref<game::TutorialManager> TutorialManager();
    static engine::Ref<game::Managers::RewardedKeysManager> RewardedKeysManager();
    static engine::Ref<game::RewardedObjectManager> RewardedObjectManager();

    // Editor-set references, in declaration order.
    void SetAssetsManager(engine::Ref<game::AssetsManager> value) { _assetsManager = std::move(value); }
    void SetGameDataManager(engine::Ref<game::GameDataManager> value) { _gameDataManager = std::move(value); }
    void SetLevelManager(engine::Ref<game::LevelManager> value) { _levelManager = std::move(value); }
    void SetUIManager(engine::Ref<game::UIManager> value) { _uIManager = std::move(value); }
    void SetMiniGameSystemManager(engine::Ref<game::MiniGameSystemManager> value) {
        _miniGameSystemManager = std::move(value);
    }
    void SetRewardedKeysManager(engine::Ref<game::Managers::RewardedKeysManager> value) {
        _rewardedKeysManager = std::move(value);
    }
    void SetRateUsManager(engine::Ref<game::RateUsManager> value) { _rateUsManager = std::move(value); }
    void SetTutorialManager(engine::Ref<game::TutorialManager> value) { _tutorialManager = std::move(value); }
    void SetShopMetaManager(engine::Ref<game::ShopMetaManager> value) { _shopMetaManager = std::move(value); }
    void SetRewardedObjectManager(engine::Ref<game::RewardedObjectManager> value) {
        _rewardedObjectManager = std::move(value);
    }

protected:
    void Awake() override;

private:
    void InitializeManagers();
    void RegisterToGamePlayEventsBeforeInitialization();

    void OnNextLevelClicked();
    void OnLevelSessionCompleted(const std::any& parameters);
    void OnLevelSessionStarted();
    void OnFrontMicroGameStarted();
    void OnFrontMicroGameFinished();
    void OnEndMicroGameStarted();
    void OnEndMicroGameFinished();
    void CloseMoneyBubbleOverlays();

    static inline engine::Ref<GameManager> _instance;

    engine::Ref<game::AssetsManager> _assetsManager;
    engine::Ref<game::GameDataManager> _gameDataManager;
    engine::Ref<game::LevelManager> _levelManager;
    engine::Ref<game::UIManager> _uIManager;
    engine::Ref<game::MiniGameSystemManager> _miniGameSystemManager;
    engine::Ref<game::Managers::RewardedKeysManager> _rewardedKeysManager;
    engine::Ref<game::RateUsManager> _rateUsManager;
    engine::Ref<game::TutorialManager> _tutorialManager;
    engine::Ref<game::ShopMetaManager> _shopMetaManager;
    engine::Ref<game::RewardedObjectManager> _rewardedObjectManager;
};

}  // namespace game
