#pragma once
// The wheel of fortune level (mini-game kind WheelOfFortune): one free spin of the soft wheel,
// then a golden rewarded wheel picked for the next level's mini-game, spun once for a rewarded
// video ("WheelRewarded"). A slice pays money into the level or selects a tool of the next
// level's mini-game (Slice.h). The level always ends as successful.
//
// Activation
// - Before (the variant index is not used): Instance = this; the upcoming kind is the next
//   level's (LevelManager::GetNextMiniGameType); the level object is shown and the rewarded
//   wheel picked (WheelOfFortuneLevelManager); the spin handler listens to the spin and rewarded
//   buttons and to a touch on either wheel, the decline handler to the no-thanks button, the
//   spin-finished handler to both wheels, the result handler to the rewarded-ad event; both
//   wheels are set to scale 0 and hidden.
// - After: the rewarded and no-thanks buttons hide; the soft wheel's label reads 1/1 on the
//   green rim; the spin button shows and the soft wheel grows in; taps are ignored until it has.
// Spin request (OnTurnButtonClicked): ignored while a wheel pops in, spins or changes over, and
// while a rewarded video is pending; a light haptic; on the rewarded wheel it asks for a video
// (OnRewardedPressed); otherwise one free spin is used (the label reads 0/1), the soft wheel
// spins and the spin button plays its click state.
// Spin finished (OnTurnComplete): after the rewarded spin the level finishes; after the last
// free spin the spin button and the soft wheel leave, then the rewarded and no-thanks buttons
// show and the rewarded wheel grows in (ready when it has), and "GD_Wheel_LastSpin_Completed"
// is sent at once.
// Rewarded spin request (OnRewardedPressed): "UI_Button_Rewarded_SpinMega"; with a loaded video
// it is shown under "WheelRewarded" and the no-thanks button is ignored while it plays; without
// one the no-video text shows and both buttons stay usable.
// Rewarded result (OnRewardedAdWatched): results of other placements are ignored; on its own the
// handler stops listening to the two buttons and to the ad event; a result other than REWARD
// finishes the level without a spin; REWARD spins the rewarded wheel, whose end finishes it.
// Decline (OnNoThanksClicked): once only, and not while a video is pending:
// "UI_Button_SpinMega_NoThanks", then the level finishes.
// Deactivation: every subscription of the activation is dropped.
// Every analytics event of the level carries "LevelIndex" and "LevelTag" and is a funnel event.
//
// Design choices:
// - A video asked for is pending until its result: spin requests (a drag or a second tap on the
//   rewarded button or the wheel) neither send the event nor ask for another video meanwhile.
// - A show that finds no video after all (ShowRewardedAd returns false, so no result will come)
//   shows the no-video text and leaves the no-thanks button usable, so the level can still end.
// - The free spins are the constant kWheelTurnChance; the remote tuning of the game has no
//   reader for them.
//
// Editor-set (scene builder code): SetCamera, SetCurrentLevel.

#include <optional>
#include <string>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "services/ads/AdResult.h"

namespace game::wheel {

class Wheel;
class WheelOfFortuneLevelManager;

class WheelOfFortuneManager final : public MiniGameManager {
public:
    static constexpr int kWheelTurnChance = 1;
    static constexpr const char* kPlacement = "WheelRewarded";
    static constexpr const char* kLastSpinEvent = "GD_Wheel_LastSpin_Completed";
    static constexpr const char* kRewardedSpinEvent = "UI_Button_Rewarded_SpinMega";
    static constexpr const char* kNoThanksEvent = "UI_Button_SpinMega_NoThanks";

    static inline engine::Ref<WheelOfFortuneManager> Instance;

    void SetCamera(engine::Camera& camera) { _camera = engine::Ref<engine::Camera>(camera); }
    void SetCurrentLevel(WheelOfFortuneLevelManager& level);

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    bool IsMultitouchOn() const override { return false; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return {}; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void OnTurnButtonClicked();
    void OnTurnComplete();
    void OnRewardedPressed();
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, Vantora::Qarvel::AdResult result);
    void OnNoThanksClicked();

    MiniGameTypes UpcomingMiniGame() const { return _upcomingMiniGame; }
    const engine::Ref<WheelOfFortuneLevelManager>& CurrentLevel() const { return _currentLevel; }
    const engine::Ref<Wheel>& CurrentWheel() const { return _currentWheel; }
    bool CurrentIsRewarded() const { return _currentIsRewarded; }
    bool AnimInProgress() const { return _animInProgress; }
    bool VideoPending() const { return _videoPending; }
    int FreeSpinCounter() const { return _freeSpinCounter; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    static void Send(const char* eventName);
    void Subscribe();
    void ShowNoVideo();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<WheelOfFortuneLevelManager> _currentLevel;
    engine::Ref<Wheel> _currentWheel;
    bool _currentIsRewarded = false;
    bool _animInProgress = false;
    bool _videoPending = false;
    int _freeSpinCounter = 0;
    int _wheelTurnChance = kWheelTurnChance;
    MiniGameTypes _upcomingMiniGame = MiniGameTypes::DeepCleaning;
    bool _noThanksClickDisabled = false;

    engine::Subscription _turnClicked;
    engine::Subscription _rewardedClicked;
    engine::Subscription _noThanksClicked;
    engine::Subscription _softWheelClicked;
    engine::Subscription _softWheelComplete;
    engine::Subscription _rewardedWheelClicked;
    engine::Subscription _rewardedWheelComplete;
    engine::Subscription _adWatched;
};

}  // namespace game::wheel
