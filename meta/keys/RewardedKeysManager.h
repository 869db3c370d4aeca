#pragma once
// The keys manager: a scene singleton of the main scene that owns the flow of the level keys.
// Some levels carry one collectable key: a floating key balloon (popped by a tap, or for the
// player when the mini-game ends), or, for a mini-game that collects its key inside its own
// scene, a key the mini-game reports. Each collected key flies into the key slots and counts
// toward the player's saved key count (GameDataManager::KeyCount, raised by one on
// `BubblePopped`).
//
// Per-level key state: the stored integer "THISLEVELCOLLECTEDKEYCOUNT" counts the keys collected
// on the current level; 0 or absent means this level's key is still to be collected. It survives
// a level restart and an application restart; only a completed level (successful or not) sets it
// back to 0.
//
// Start-up: GameManager calls Initialize() once, after the player data, the screens and the
// mini-game host and before the tutorial and the level manager. It keeps the instance and
// subscribes, in this order: the key balloon's Popped, the host's MiniGameInGameKeyCollected,
// GameDataManager::KeyCountUpdated, LevelManager::LevelSessionStarted and
// LevelSessionCompleted, BaseChestBehaviour::ChestOpened, the room's ChestGameFinished (a missing
// room is logged as a warning). All subscriptions are bound to this component, so a destroyed
// manager is never called.
//
// The chest room cycle: idle -> opening -> open -> closing -> idle. The third key (the count
// reaching 3) starts it; only the room's ChestGameFinished, while the room is open, ends it.
//   Opening (OpenChestGame): `RewardedGameOpening` (the player data sets the key count back to
//     0), time scale 0, the physics sync loop (meta/shared/PhysicsSyncLoop.h) so that taps reach
//     the room's colliders, the HeavenParticles transition; 0.5 s of unscaled time later the
//     running mini-game's camera object is deactivated and its canvas disabled, the room opens,
//     then `RewardedGameOpened` and `ChestMiniGameOpening(room)`.
//   Closing (on ChestGameFinished): the sync loop cancelled, time scale 1,
//     "UI_Screen_ChestRoom_Close" ("LevelIndex", "LevelTag", "TotalPrimaryMoney",
//     "TotalSecondaryMoney"; funnel on), the transition; 0.5 s of scaled time later the camera
//     object and canvas that the opening switched off come back, the room closes, then
//     `RewardedGameClosed`.
//   The opening switches off the mini-game that runs then and the closing restores exactly
//   those objects, so a mini-game gone in between (or none running) is simply skipped. Without
//   a room (a scene error) the third key is logged and nothing opens.
//
// CheckKeysAndDo(onChecked), at the end of every mini-game, runs `onChecked` exactly once:
//   - while the chest room cycle is running (a key reported by a mini-game that collects its own
//     key opened it just before the end): after `RewardedGameClosed`, then 1 s of scaled time;
//   - at once when there is no keys manager, the level carries no key, the running mini-game
//     collects its key itself, or this level's key was already collected;
//   - otherwise it pops the level's key balloon if it has not popped yet; when that pop opened
//     the chest room (the third key), it waits as above; in every other case at once.
//   The wait has no time-out: it ends only when the chest room closes. Its handler on
//   `RewardedGameClosed` is bound to this component (a scene that goes away mid-wait drops it);
//   one check waits at a time, since a level ends once.
//
// Start: with GameConfig::CanShowKeySlotsOverlay on, the key-slot overlay opens (the room's
// close reopens it whatever the switch says).
//
// Timing: the level-start balloon opening waits one fixed physics time step (scaled); the room
// opens 0.5 s of unscaled time after the third key and the level comes back 0.5 s of scaled time
// after the room's end; the 1-s wait after the room closes is scaled time. Delayed calls are
// bound to this component's object.
//
// Money found in the chest room: `SessionScoreOnlyNonRewarded` and
// `SessionSecondaryScoreOnlyNonRewarded` sum what key-opened chests paid (primary and secondary
// money apart) since the application started; chests opened through a rewarded video are not
// counted. Nothing resets them during a run.
//
// A scene without the key balloon or the key slots overlay (a scene error) is logged as a
// warning: a key still counts without its flight, and a check without a balloon goes on at once.
//
// Main thread only.

#include <any>
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenWrapper.h"
#include "engine/ui/Canvas.h"
#include "meta/chestroom/ChestOpeningMetaMiniGameManager.h"

namespace game {
class Floating3DItemOverlayUIElement;
}  // namespace game

namespace game::Managers {

class RewardedKeysManager : public engine::Component {
public:
    // The store key of the keys collected on the current level.
    static constexpr std::string_view THISLEVELCOLLECTEDKEYCOUNT = "THISLEVELCOLLECTEDKEYCOUNT";

    // Static events, raised synchronously on the main thread.
    // A collected key (a popped key balloon or an in-game key) is sent to the key slots.
    static inline engine::StaticEvent<> BubblePopped;
    // The chest room starts to open.
    static inline engine::StaticEvent<> RewardedGameOpening;
    // The chest room is on screen.
    static inline engine::StaticEvent<> RewardedGameOpened;
    // The chest room opened (after `RewardedGameOpened`), with the room.
    static inline engine::StaticEvent<engine::Ref<game::ChestOpeningMetaMiniGameManager>>
        ChestMiniGameOpening;
    // The chest room has closed and the level is back.
    static inline engine::StaticEvent<> RewardedGameClosed;

    // Sums of the money of key-opened chests since the application started.
    static int SessionScoreOnlyNonRewarded() { return _sessionScoreOnlyNonRewarded; }
    static void SetSessionScoreOnlyNonRewarded(int value) { _sessionScoreOnlyNonRewarded = value; }
    static int SessionSecondaryScoreOnlyNonRewarded() { return _sessionSecondaryScoreOnlyNonRewarded; }
    static void SetSessionSecondaryScoreOnlyNonRewarded(int value) {
        _sessionSecondaryScoreOnlyNonRewarded = value;
    }

    // Keeps the instance and subscribes the handlers (see above).
    void Initialize();

    // Runs `onChecked` (may be empty) exactly once, when the key check at a mini-game's end is
    // over (see above).
    static void CheckKeysAndDo(std::function<void()> onChecked);

    // Opens the key balloon overlay again when the level carries a key, a mini-game is running,
    // that mini-game does not collect its key itself and this level's key is not collected yet;
    // otherwise does nothing. The mini-game host calls it when it reopens the overlays it closed
    // for a meta scene.
    void ReopenKeyLayer();

    // Whether this level's key was collected (the stored level count is above 0).
    bool IsThisLevelCollected() const;
    // The stored level count (0 when absent).
    int CollectedKeyCountOnThisLevel() const;
    // Whether the level session carries a key.
    bool ThisLevelKeysAreEnabled() const;

    enum class ChestRoomState { Idle, Opening, Open, Closing };
    ChestRoomState RoomState() const { return _roomState; }
    // The room the manager opened or closed last (empty before the first third key).
    static engine::Ref<game::ChestOpeningMetaMiniGameManager> ChestOpeningMetaMiniGameManager();

    // Editor-set field: the chest room of the main scene.
    void SetChestRoom(engine::Ref<game::ChestOpeningMetaMiniGameManager> room) {
        _heavenchestOpeningMetaMiniGameManager = std::move(room);
    }

protected:
    void Start() override;

    // Pops the level's key balloon as an automatic pop unless it has popped already; true when
    // it popped now. The one way this class reaches the balloon (tests stand in for it here).
    virtual bool PopKeyBalloonIfNotPopped();

private:
    static inline engine::Ref<RewardedKeysManager> _instance;
    static inline engine::StaticValue<int> _sessionScoreOnlyNonRewarded{0};
    static inline engine::StaticValue<int> _sessionSecondaryScoreOnlyNonRewarded{0};

    // Whether the level carries a key that this manager handles: a key level whose running
    // mini-game (if any) does not collect its key itself.
    static bool IsManagedKeyLevel();

    void OnLevelSessionStarted();
    void OnRewardedKeyBubblePopped(Floating3DItemOverlayUIElement& element);
    void OnMiniGameInGameKeyCollected(engine::Vector3 screenPosition, engine::Quaternion rotation);
    void OnKeyCountUpdated();
    void OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore);
    void OnLevelSessionCompleted(const std::any& result);
    void OnChestGameFinished();
    void OpenChestGame();
    void CloseChestGame();
    // Runs `onChecked` 1 s of scaled time after the next `RewardedGameClosed`.
    void RunAfterChestRoomCloses(std::function<void()> onChecked);

    engine::Ref<game::ChestOpeningMetaMiniGameManager> _heavenchestOpeningMetaMiniGameManager;
    engine::Ref<game::ChestOpeningMetaMiniGameManager> _currentChestOpeningMetaMiniGameManager;
    engine::TweenWrapper _transformSyncWrapper;
    ChestRoomState _roomState = ChestRoomState::Idle;
    // What the opening switched off, restored by the closing.
    engine::Ref<engine::GameObject> _hiddenMiniGameCamera;
    engine::Ref<engine::Canvas> _disabledMiniGameCanvas;
};

}  // namespace game::Managers

namespace game {
// Code of the game reaches the keys manager as game::RewardedKeysManager.
using Managers::RewardedKeysManager;
}  // namespace game
