#pragma once
// The whole game playing the sink mini-game, for its tests: the seeded game (SeededGame.h, the
// order Ja, Ea unless the test names one) with a recording haptics backend, and read-back helpers
// for the running manager, its plungers and animators, and a rub in the middle of the screen.

#include <cstddef>
#include <memory>

#include "core/config/LevelIDs.h"
#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "minigames/pumpthesink/Plunger.h"
#include "minigames/pumpthesink/PumpTheSinkMinigameManager.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/ToolGameStart.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {

// The order defaults to Ja, Ea.
using SinkStart = ToolGameStart;

class SinkGame : public SeededGame {
public:
    // Seconds from the level's start until the first plunger has settled and may pump.
    static constexpr double kEntrySeconds = 0.8;

    explicit SinkGame(const SinkStart& start = {})
        : SeededGame(MiniGameTypes::PumpTheSink, WithDefaultOrder(start, {LevelIDs::Ja, LevelIDs::Ea})) {
        engine::Haptics::SetBackend(haptics);
    }

    static pumpthesink::PumpTheSinkMinigameManager& Manager() {
        return Current<pumpthesink::PumpTheSinkMinigameManager>();
    }
    static pumpthesink::Plunger& PlungerOf(int variant) {
        return *Manager().Tools[static_cast<std::size_t>(variant)]->GetComponent<pumpthesink::Plunger>();
    }
    static bool InState(engine::GameObject& go, const char* state) {
        return go.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // One completed stroke of the plunger of `variant`, as its animation reports it.
    static void Stroke(int variant) {
        PlungerOf(variant).gameObject().GetComponent<AnimEventTriggerDetector>()->OnAnimEvent(
            pumpthesink::Plunger::kStrokeEvent);
    }
    // A short rub in the middle of the screen (left of the tool strip).
    void Rub(int frames = 6) { world->Input().Drag(0, {160.0f, 480.0f}, {320.0f, 500.0f}, frames); }
    int HeavyImpacts() const {
        int n = 0;
        for (const engine::HapticCall& call : haptics->Calls())
            if (call.kind == engine::HapticCall::Kind::Preset &&
                call.preset == engine::HapticPatterns::PresetType::HeavyImpact)
                ++n;
        return n;
    }

    std::shared_ptr<engine::RecordingHapticsBackend> haptics = std::make_shared<engine::RecordingHapticsBackend>();
};

}  // namespace game::test
