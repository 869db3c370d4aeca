#pragma once
// The disposal box of the litter box: a trigger volume that counts the clumps falling into it.
//
// - A collider entering the volume whose object is on kClumpLayer (17) moves that object to
//   kCollectedLayer (18), sets CollectedItem to one more and plays the vibrator's rattle. Objects
//   on any other layer are ignored, so a clump that falls in again (or bounces out and back) is
//   counted once.
// - Setting CollectedItem to the running mini-game's TotalSands raises CleaningFinished. With no
//   clumps the count never equals the total (it only grows from 1), so it is never raised; with no
//   running LitterBoxMinigameManager nothing is raised (logged).
//
// Editor-set: Vibrator.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "minigames/litterbox/SandVibrator.h"

namespace game::litterbox {

class LitterSandBox final : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr int kClumpLayer = 17;
    static constexpr int kCollectedLayer = 18;

    engine::Ref<SandVibrator> Vibrator;
    engine::Event<> CleaningFinished;

    int CollectedItem() const { return _collectedItem; }
    void SetCollectedItem(int value);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    int _collectedItem = 0;
};

}  // namespace game::litterbox
