#pragma once
// The chest room: the reward scene of the main scene for three collected keys, shown over the
// frozen level (time scale 0) by the keys manager. It holds the chest places, the chests (the
// rewarded chest among them), a row of keys and two buttons, and brings its own lighting
// (editor-set, see core/minigame/LightingOverrideFields.h), which the mini-game host applies
// while the room is shown.
//
// A visit runs from Open() to Close():
// - Open(): every key free, every chest closed, both buttons hidden; the chests dealt at random
//   onto the places (each place gets a different chest; surplus chests stay where they were);
//   the room's object activated; the key-slot overlay closed.
// - A tap on a closed key chest uses the first free key in row order and opens the chest; a tap
//   with no free key does nothing. When the last free key has been used: the first time in the
//   visit both buttons show; after the extra keys the visit ends by itself 1 s later (unscaled).
// - The watch button sends "UI_Button_Rewarded_MoreKeys" ("LevelIndex", "LevelTag",
//   "PrimaryMoneyEarned", "SecondaryMoneyEarned"; funnel on) and asks for the "3MoreKeys" video;
//   while it plays the watch button is hidden. A REWARD hides the no-thanks button and frees
//   every key again, once per visit; another result changes nothing more. Without a video the
//   no-video text shows and the watch button stays.
// - No-thanks (or the end after the extra keys) pays every chest whose shown amount has not been
//   paid yet (an opening still playing) and raises `ChestGameFinished` once per visit.
// - Close(): pays what is still pending, deactivates the room's object and opens the key-slot
//   overlay again.
//
// Design choices:
// - A room with fewer chests than places is a scene error: logged when the room wakes, and each
//   visit fills only as many places as there are chests.
// - Every subscription and listener is bound to the room; the room's waits run on unscaled time.
//
// Editor-set fields (scene builder code): the chests, the places, the keys, the two buttons and
// the lighting overrides.

#include <vector>

#include "core/minigame/LightingOverrideFields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "meta/chestroom/BaseChestBehaviour.h"
#include "meta/chestroom/ChestBehaviour.h"
#include "meta/chestroom/KeyBehaviour.h"
#include "meta/shared/RewardedRequest.h"
#include "services/ads/AdResult.h"

namespace game {

class ChestOpeningMetaMiniGameManager final : public engine::Component, public LightingOverrideFields {
public:
    static constexpr const char* kMoreKeysPlacement = "3MoreKeys";
    static constexpr float kEndDelayAfterExtraKeys = 1.0f;

    // The player leaves the room.
    engine::Event<> ChestGameFinished;

    void Open();
    void Close();

    void OnWatchRewardedClicked();
    void OnNoThanksClicked();

    bool ExtraKeysGranted() const { return _x3KeysAreUsed; }
    // The "3MoreKeys" video was asked for and its result has not come yet.
    bool MoreKeysVideoPending() const { return _moreKeysVideo.IsPending(); }

    // Editor-set fields.
    void SetChests(std::vector<engine::Ref<BaseChestBehaviour>> chests) { _chests = std::move(chests); }
    void SetChestParents(std::vector<engine::Ref<engine::Transform>> places) {
        _chestParents = std::move(places);
    }
    void SetKeyBehaviours(std::vector<engine::Ref<KeyBehaviour>> keys) { _keyBehaviours = std::move(keys); }
    // The line that asks the player to tap a chest: shown while a key is free, hidden with the
    // buttons' showing (optional).
    void SetHint(engine::Ref<engine::GameObject> hint) { _hint = std::move(hint); }
    void SetButtons(engine::Ref<engine::Button> watchRewarded, engine::Ref<engine::Button> noThanks) {
        _watchRewardedButton = std::move(watchRewarded);
        _noThanksButton = std::move(noThanks);
    }

    const std::vector<engine::Ref<BaseChestBehaviour>>& Chests() const { return _chests; }
    const std::vector<engine::Ref<engine::Transform>>& ChestParents() const { return _chestParents; }
    const std::vector<engine::Ref<KeyBehaviour>>& KeyBehaviours() const { return _keyBehaviours; }
    engine::Ref<engine::Button> WatchRewardedButton() const { return _watchRewardedButton; }
    engine::Ref<engine::Button> NoThanksButton() const { return _noThanksButton; }

protected:
    void Awake() override;

private:
    void ResetGame();
    void FillRandom();
    void OnChestClicked(ChestBehaviour& chest);
    engine::Ref<KeyBehaviour> GetUsableKey() const;
    void OnMoreKeysWatched(Vantora::Qarvel::AdResult result);
    void PayPendingChests();
    static void SetShown(const engine::Ref<engine::Button>& button, bool shown);
    void SetHintShown(bool shown);

    std::vector<engine::Ref<BaseChestBehaviour>> _chests;
    std::vector<engine::Ref<engine::Transform>> _chestParents;
    std::vector<engine::Ref<KeyBehaviour>> _keyBehaviours;
    engine::Ref<engine::Button> _watchRewardedButton;
    engine::Ref<engine::Button> _noThanksButton;
    engine::Ref<engine::GameObject> _hint;

    bool _x3KeysAreUsed = false;
    bool _finished = false;  // ChestGameFinished was raised in this visit
    RewardedRequest _moreKeysVideo;
    engine::TweenHandle _endAfterExtraKeys;
};

}  // namespace game
