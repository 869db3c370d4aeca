#pragma once
// The one way the game plays haptics: a static facade over the haptics library that honours the
// player's switch (GameDataManager::IsVibrateEnabled) and keeps haptics from piling up.
//
// Priority lock. Each request has a level: 1 default vibration, 2 typed pattern, 3 transient,
// 6 pulse train; -1 is free. A request is served only while the lock is below its level (a
// dropped request is not queued) and takes the lock to its level. Every served request restarts
// the cooldown that frees the lock: 0.2 s for levels 1 to 3, the train's length for a train. So
// within 0.2 s of a served pattern the same or a lower level is dropped and a higher one is served.
// The cooldown runs in unscaled time: it ends on time while the game is paused at time scale 0.
//
// Pulse train (TriggerVibration(type, seconds, perSecond, ignoreTimeScale)): `type` plays when
// the train starts, at the end of every 1 / perSecond period (in game time unless
// ignoreTimeScale), and once more when the train ends after `seconds` (unscaled when
// ignoreTimeScale, else game time). A period that ends when the train ends gives no pulse of its
// own, so the end is felt once: 1 s at 4 per second plays 5 pulses (0, 0.25, 0.5, 0.75 and 1 s),
// whatever the frame rate. The pulses do not look at the switch or the lock again. The lock is
// freed after `seconds` of unscaled time or when the train ends, whichever comes first (a train
// in game time at a time scale below 1 keeps pulsing after its lock is free). A train whose length
// or rate is not a positive finite number is logged and skipped.
//
// ContinuousHaptic and StopContinuousHaptic have no effect. StopAllHaptics asks the library to stop
// everything it plays (when the switch is on) and leaves the lock and the timers alone: a pulse
// train keeps pulsing until it ends.
//
// Timers are tweens bound to the object of AssetsManager::_instance, so they live as long as the
// main scene. Without that host a request is skipped and an error is logged once per world. All
// state is static and reset with the world. Main thread only.

#include "core/haptics/HapticFeedbackTypes.h"
#include "core/util/TweenWrapper.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"

namespace engine {
class GameObject;
}

namespace game {

struct VibrationManager {
    VibrationManager() = delete;

    static constexpr int kFree = -1;
    static constexpr int kDefaultVibrationLevel = 1;
    static constexpr int kTypedLevel = 2;
    static constexpr int kTransientLevel = 3;
    static constexpr int kTrainLevel = 6;
    static constexpr float kCooldownSeconds = 0.2f;

    static void Vibrate();
    static void Vibrate(HapticFeedbackTypes hapticType);
    static void TransientVibration(float intensity, float sharpness);
    static void TriggerVibration(HapticFeedbackTypes hapticType, float seconds, float vibrateAmountForSecond,
                                 bool ignoreTimeScale);
    static void ContinuousHaptic(float intensity, float sharpness, float duration,
                                 const engine::Ref<engine::Component>& host = {}, bool threaded = false);
    static void StopContinuousHaptic();
    static void StopAllHaptics();

    // The current lock level (-1 when free).
    static int LockLevel() { return _androidVibrating; }

private:
    // Serves a request of `level` when the switch and the lock allow it.
    template <class Play>
    static void Serve(int level, Play&& play);
    // The tween host, or nullptr (logged once per world).
    static engine::GameObject* TimerHost();
    static void RestartCooldown(engine::GameObject& host, float seconds);

    static inline engine::StaticValue<int> _androidVibrating{kFree};
    static inline engine::StaticValue<TweenWrapper> _androidDelayWrapper{TweenWrapper{}};
    static inline engine::StaticValue<TweenWrapper> _triggerWrapper{TweenWrapper{}};
    static inline engine::StaticValue<TweenWrapper> _delayWrapper{TweenWrapper{}};
    // Period ends of the running train that still pulse (the one at the train's end does not).
    static inline engine::StaticValue<int> _trainPeriodPulsesLeft{0};
    static inline engine::StaticValue<bool> _missingHostLogged{false};
};

}  // namespace game
