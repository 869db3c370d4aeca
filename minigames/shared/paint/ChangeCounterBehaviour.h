#pragma once
// Watches one change counter of the painting kit every frame and fires a scene-bound event once,
// when the count has crossed PaintValue in the chosen direction (PaintCounter's test), so a level
// can react (finish, swap a material, start an effect) without code of its own.
//
// - Start: creates PaintCounter(PaintValue, Counter, trend) and starts watching. The threshold is
//   taken there: changing PaintValue later has no effect on the running watch.
// - Update while watching: PaintCounter::Tick(). On its first end: PaintEnd() is raised, then the
//   watch stops (the event fires once per run).
// - SetRun(bool) switches the watch on or off; SetRun(true) after the end watches again (and
//   fires again while the condition holds). DestroyCounter() destroys this component. No code
//   calls either; scenes may bind them.
//
// The scene event is an engine::Event<>: builder code binds handlers with
// PaintEnd().Subscribe(owner, fn), so a handler dies with its owner.
//
// Editor-set: Counter, PaintValue (also written by a mini-game before Start), SetTrend.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/paint/ChangeCounter.h"
#include "minigames/shared/paint/PaintCounter.h"
#include "minigames/shared/paint/Trend.h"

namespace game {

class ChangeCounterBehaviour : public engine::Component {
public:
    engine::Ref<engine::ChangeCounter> Counter;
    float PaintValue = 0.0f;
    void SetTrend(Trend trend) { _trend = trend; }
    Trend GetTrend() const { return _trend; }

    // The scene event fired when the threshold is crossed.
    engine::Event<>& PaintEnd() { return _onPaintEnd; }

    void SetRun(bool run) { _run = run; }
    bool IsRunning() const { return _run; }
    void DestroyCounter();

    // The running watch (null before Start).
    const PaintCounter* Watch() const { return _paintCounter.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    void HandlePaintEnd();

    Trend _trend = Trend::Ascending;
    engine::Event<> _onPaintEnd;
    std::unique_ptr<PaintCounter> _paintCounter;
    bool _run = false;
};

}  // namespace game
