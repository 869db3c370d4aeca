#pragma once
// What the local ad SDK puts on the screen while an interstitial or a rewarded video "plays": a
// dark full-screen cover over the game with the word "Ad", the seconds left, and a close
// control. A rewarded one also says that watching to the end earns the reward.
//
// Layout: an overlay canvas above everything else (sorting order 2000, over the consent dialog's
// 1000) scaled to a 540 x 960 reference: "Ad" at 72 px, the countdown at 48 px, the hint at 28 px,
// and a 200 x 80 "Close" button in the top-right corner. The cover catches every touch, so the
// game behind it cannot be played during the ad.
//
// Life: Create(rewarded, seconds) builds it shown, in the persistent scene (a scene load does not
// take it away). From its Start it counts down in unscaled time (it runs while the game is
// frozen) and then raises Finished(true); a tap on Close before that raises Finished(false). It
// raises Finished once; whoever made it destroys it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Vantora::Qarvel::Production {

class AdPlaceholder final : public engine::Component {
public:
    static constexpr const char* Title = "Ad";
    static constexpr const char* CloseLabel = "Close";
    static constexpr const char* RewardHint = "Watch to the end to get your reward";

    static AdPlaceholder& Create(bool rewarded, float seconds);

    engine::Event<bool> Finished;  // true: watched to the end

    float SecondsLeft() const { return _secondsLeft; }
    bool IsRewarded() const { return _rewarded; }

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Button> closeButton;

protected:
    void Start() override;

private:
    engine::Task Countdown();
    void Finish(bool watched);
    void ShowSecondsLeft();

    bool _rewarded = false;
    bool _finished = false;
    float _secondsLeft = 0;
    double _endTime = 0;  // unscaled time at which the ad has been watched to the end
};

}  // namespace Vantora::Qarvel::Production
