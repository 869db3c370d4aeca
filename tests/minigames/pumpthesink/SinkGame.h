#pragma once
// The whole game playing the sink mini-game, for its tests: a fresh data directory seeded with a
// level order, the saved level index, money and the stored plunger statuses; a recording haptics
// backend; read-back helpers for the running manager, its plungers and animators, and fingers on
// the middle of the screen.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/LevelIDs.h"
#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/ui/RectTransform.h"
#include "minigames/pumpthesink/Plunger.h"
#include "minigames/pumpthesink/PumpTheSinkMinigameManager.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/ToolGameStart.h"

namespace game::test {

// The order defaults to Ja, Ea.
using SinkStart = ToolGameStart;

class SinkGame {
public:
    // Seconds from the level's start until the first plunger has settled and may pump.
    static constexpr double kEntrySeconds = 0.8;

    explicit SinkGame(const SinkStart& start = {}) {
        world = std::make_unique<GameTestWorld>(
            dir.Path(), SeedToolGame(MiniGameTypes::PumpTheSink, WithDefaultOrder(start, {LevelIDs::Ja, LevelIDs::Ea})));
        engine::Haptics::SetBackend(haptics);
    }

    GameTestWorld& operator*() { return *world; }
    GameTestWorld* operator->() { return world.get(); }

    static pumpthesink::PumpTheSinkMinigameManager& Manager() {
        auto* manager =
            dynamic_cast<pumpthesink::PumpTheSinkMinigameManager*>(GameTestWorld::CurrentMiniGame().Get());
        if (!manager) throw std::logic_error("the sink mini-game is not running");
        return *manager;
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
    // Taps the middle of the named element of the canvas (e.g. "ToolSet/Column/Variant1/Face").
    void TapCanvas(const std::string& path) {
        engine::Transform* element = Manager().Canvas->transform().Find(path);
        if (!element) throw std::logic_error("no canvas element " + path);
        const auto corners = engine::RectTransform::Require(element->gameObject()).WorldCorners();
        world->Input().Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    }
    int HeavyImpacts() const {
        int n = 0;
        for (const engine::HapticCall& call : haptics->Calls())
            if (call.kind == engine::HapticCall::Kind::Preset &&
                call.preset == engine::HapticPatterns::PresetType::HeavyImpact)
                ++n;
        return n;
    }

    TempDataDirectory dir;
    std::unique_ptr<GameTestWorld> world;
    std::shared_ptr<engine::RecordingHapticsBackend> haptics = std::make_shared<engine::RecordingHapticsBackend>();
};

}  // namespace game::test
