/*
 * Requests share one lock, _androidVibrating, which a served request raises to its level and a
 * delayed tween sets back to free. Single patterns go through Serve. TriggerVibration makes the
 * same tests itself and then runs two more tweens, one that pulses each period and one that ends
 * the train. The static wrappers keep these tweens so that a later request can cancel them.
 */
#include "core/haptics/VibrationManager.h"

#include <cmath>

#include "core/data/GameDataManager.h"
#include "core/game/AssetsManager.h"
#include "core/util/LTweenExtension.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"

namespace game {

template <class Play>
void VibrationManager::Serve(int level, Play&& play) {
    if (!GameDataManager::IsVibrateEnabled()) return;
    if (_androidVibrating >= level) return;
    // Found before the lock is taken: without a host no tween could free the lock, and it would
    // stay taken.
    engine::GameObject* host = TimerHost();
    if (!host) return;
    _androidVibrating = level;
    RestartCooldown(*host, kCooldownSeconds);
    play();
}

engine::GameObject* VibrationManager::TimerHost() {
    if (AssetsManager* assets = AssetsManager::_instance.Get()) return &assets->gameObject();
    if (!_missingHostLogged) {
        _missingHostLogged = true;
        engine::log::Error(
            "VibrationManager: no AssetsManager to host the haptics timers; haptics are skipped");
    }
    return nullptr;
}

void VibrationManager::RestartCooldown(engine::GameObject& host, float seconds) {
    // Left running, the old timer would free the lock too early. With a typed pattern at 0 s and a
    // transient at 0.15 s, it would fire at 0.2 s instead of 0.35 s.
    _androidDelayWrapper.Mutable().Cancel(false);
    engine::TweenHandle cooldown =
        engine::Tween::DelayedCall(host, seconds, [] { _androidVibrating = kFree; });
    cooldown.SetIgnoreTimeScale();
    _androidDelayWrapper = LTweenExtension::GetWrapped(cooldown, host);
}

void VibrationManager::Vibrate() {
    Serve(kDefaultVibrationLevel, [] { engine::Haptics::DefaultVibration(); });
}

void VibrationManager::Vibrate(HapticFeedbackTypes hapticType) {
    Serve(kTypedLevel, [hapticType] { engine::Haptics::Play(hapticType); });
}

void VibrationManager::TransientVibration(float intensity, float sharpness) {
    Serve(kTransientLevel, [intensity, sharpness] { engine::Haptics::PlayTransient(intensity, sharpness); });
}

void VibrationManager::TriggerVibration(HapticFeedbackTypes hapticType, float seconds,
                                        float vibrateAmountForSecond, bool ignoreTimeScale) {
    // NaN already fails the comparison, so isfinite is there for infinity.
    const auto positive = [](float v) { return v > 0.0f && std::isfinite(v); };
    if (!positive(seconds) || !positive(vibrateAmountForSecond)) {
        engine::log::Warn(
            "VibrationManager.TriggerVibration: length {} s and rate {} per second must be positive; "
            "skipped",
            seconds, vibrateAmountForSecond);
        return;
    }
    if (!GameDataManager::IsVibrateEnabled() || _androidVibrating >= kTrainLevel) return;
    engine::GameObject* host = TimerHost();
    if (!host) return;

    _androidVibrating = kTrainLevel;
    RestartCooldown(*host, seconds);
    // An earlier train in slowed game time can still be pulsing after its lock was freed. Both its
    // tweens must go, or its end tween would later cancel the new train through the shared
    // _triggerWrapper. False leaves out its closing pulse.
    _triggerWrapper.Mutable().Cancel(false);
    _delayWrapper.Mutable().Cancel(false);

    // Periods that end strictly before the train's end pulse on their own; the tolerance keeps a
    // product such as 0.3 s x 10 (3.0000001 in floats) from counting the final period.
    const double periods = static_cast<double>(seconds) * static_cast<double>(vibrateAmountForSecond);
    // 1 s at 4 per second is 4 periods and leaves 3 pulses here; start and end add the other two.
    // 0.9 s gives 3.6 periods, rounded up to 4, and also leaves 3.
    _trainPeriodPulsesLeft = static_cast<int>(std::ceil(periods - 1e-4)) - 1;

    const auto pulse = [hapticType] { engine::Haptics::Play(hapticType); };
    // The tween serves only as a clock, so its value callback is empty.
    engine::TweenHandle pulses =
        engine::Tween::Value(*host, 0.0f, 1.0f, 1.0f / vibrateAmountForSecond, [](float) {});
    // With endless loops the tween does not complete by itself; the completion pulse comes from
    // the end tween's Cancel(true).
    pulses.SetLoops(-1).SetIgnoreTimeScale(ignoreTimeScale).SetOnStart(pulse).SetOnComplete(pulse);
    pulses.SetOnLoop([hapticType] {
        // The counter stops the period pulses, since the loop has no limit. It can start at 0 or
        // -1 for very short trains.
        if (_trainPeriodPulsesLeft <= 0) return;
        _trainPeriodPulsesLeft = _trainPeriodPulsesLeft - 1;
        engine::Haptics::Play(hapticType);
    });
    _triggerWrapper = LTweenExtension::GetWrapped(pulses, *host);

    engine::TweenHandle end = engine::Tween::DelayedCall(*host, seconds, [] {
        // At a time scale above 1 a game-time train ends before its unscaled cooldown, so the lock
        // is freed here too.
        _androidVibrating = kFree;
        _triggerWrapper.Mutable().Cancel(true);  // its completion is the last pulse
    });
    end.SetIgnoreTimeScale(ignoreTimeScale);
    _delayWrapper = LTweenExtension::GetWrapped(end, *host);
}

void VibrationManager::ContinuousHaptic(float, float, float, const engine::Ref<engine::Component>&, bool) {}

void VibrationManager::StopContinuousHaptic() {}

void VibrationManager::StopAllHaptics() {
    if (GameDataManager::IsVibrateEnabled()) engine::Haptics::StopAll();
}

}  // namespace game
