#pragma once
// What the tool tests share: a world with the main-scene parts the haptics facade needs (the
// player data with the vibration switch, the tween host) and a recording haptics backend, plus a
// full-screen input surface on which simulated fingers reach a relay input through the event
// system.

#include <memory>
#include <string>
#include <utility>

#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "core/game/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "tests/support/TestWorld.h"

namespace game::test {

struct ToolTestRig {
    explicit ToolTestRig(bool vibrationOn = true) {
        engine::PlayerPrefs::Open(world.DataDir());
        engine::PlayerPrefs::SetInt(GameData::VIBRATIONKEY, vibrationOn ? 1 : 0);
        engine::GameObject::Create("GameDataManager").AddComponent<GameDataManager>().Initialize();
        engine::GameObject::Create("AssetsManager").AddComponent<AssetsManager>().Initialize();
        engine::Haptics::SetBackend(haptics);
    }

    // A full-screen surface (the mini-games' own, with its InputEventHandler) and the relay T on it.
    template <class T, class... A>
    T& MakeSurfaceWith(A&&... args) {
        engine::Input::SetMultiTouchEnabled(true);
        engine::EventSystem::Current();
        auto& canvas = engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
        return stage::AddInputSurface(canvas, "Surface").AddComponent<T>(std::forward<A>(args)...);
    }

    // How many haptic presets of `type` were played.
    int Presets(engine::HapticPatterns::PresetType type) const {
        int n = 0;
        for (const engine::HapticCall& call : haptics->Calls())
            if (call.kind == engine::HapticCall::Kind::Preset && call.preset == type) ++n;
        return n;
    }

    engine::test::TestWorld world;
    engine::InputSimulator fingers;
    std::shared_ptr<engine::RecordingHapticsBackend> haptics =
        std::make_shared<engine::RecordingHapticsBackend>();
};

}  // namespace game::test
