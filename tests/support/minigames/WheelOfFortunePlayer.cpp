/*
 * Each frame runs down a chain of gates: a running manager, enough frames seen, a free finger, no
 * ad on screen. Only then does it look at the soft wheel and after it the golden one, so at most
 * one tap leaves per frame. The fields carry what earlier frames saw, and a reported change of
 * manager restarts the settle count, the latches and the tap clock.
 */
#include "tests/support/minigames/WheelOfFortunePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "meta/wheel/SoftWheel.h"
#include "meta/wheel/Wheel3DButton.h"
#include "meta/wheel/WheelOfFortuneLevelManager.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "services/ads/sdk/AdPlaceholder.h"

namespace game::test {

namespace {

using wheel::Wheel;
using wheel::Wheel3DButton;

// The limit sits just under 1 so that rounding at the end of a grow-in cannot keep a part hidden
// for good. A null part counts as not shown.
bool Shown(const engine::Component* part) {
    return part && part->gameObject().ActiveInHierarchy() && part->transform().LocalScale().x >= 0.9999f;
}

bool Still(const Wheel* wheel) {
    return Shown(wheel) && !wheel->rotateStarted;
}

}  // namespace

void WheelOfFortunePlayer::BeforeFrame(engine::InputSimulator& fingers) {
    wheel::WheelOfFortuneManager* manager = RunningManager<wheel::WheelOfFortuneManager>();
    if (Follow(_manager, manager)) {
        _framesSeen = 0;
        _goldenSpun = false;
        _declined = false;
        _lastTap = -1.0;
    }
    if (!manager || !manager->gameObject().ActiveInHierarchy()) return;
    // Frames 1 to 9 return here and the tenth goes on; frames with an inactive manager are not
    // counted.
    if (++_framesSeen < kSettleFrames) return;
    if (fingers.NextFreeFrame(0) > engine::Time::FrameCount() + 1) return;
    if (engine::World::Current().FindObjectOfType<Vantora::Qarvel::Production::AdPlaceholder>()) return;
    const wheel::WheelOfFortuneLevelManager* level = manager->CurrentLevel().Get();
    const engine::Camera* camera = manager->MiniGameCamera().Get();
    if (!level || !camera) return;
    const double now = engine::Time::TimeAsDouble();
    // Negative means no tap yet. After a tap at 10.0 s the next is allowed from 12.0 s, whichever
    // wheel it is for.
    const bool rested = _lastTap < 0.0 || now - _lastTap >= kRetrySeconds;
    const auto tap = [&](const Wheel3DButton& button) {
        fingers.Tap(ScreenPoint(*camera, button.transform().Position()));
        _lastTap = now;
    };

    const wheel::SoftWheel* soft = level->softWheel.Get();
    const Wheel3DButton* spin = level->turnButton.Get();
    if (Still(soft) && Shown(spin) && soft->RemainingText() && soft->RemainingText()->text().front() != '0' && rested) {
        tap(*spin);
        ++_spinTaps;
        return;
    }
    const Wheel* golden = level->rewardedWheel.Get();
    // Latched, because the wheel is still again after its spin and its button could otherwise be
    // tapped a second time.
    if (golden && golden->rotateStarted) _goldenSpun = true;
    // With Choice::Watch, golden taps 1 to 3 go to the video button and the next one to "No
    // thanks", which _declined then limits to one.
    const bool watch = _choice == Choice::Watch && _goldenTaps < kVideoTries;
    const Wheel3DButton* choice = (watch ? level->rewardedButton : level->noThanksButton).Get();
    if (Still(golden) && Shown(choice) && rested && !_goldenSpun && (watch || !_declined)) {
        _declined = !watch;
        tap(*choice);
        ++_goldenTaps;
    }
}

}  // namespace game::test
