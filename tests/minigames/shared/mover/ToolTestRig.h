#pragma once
// What the tool tests share: a world with the main-scene parts the haptics facade needs (the
// player data with the vibration switch, the tween host) and a recording haptics backend, plus a
// full-screen input surface on which simulated fingers reach a relay input through the event
// system.

#include <memory>
#include <string>

#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "core/game/AssetsManager.h"
#include "core/input/InputEventHandler.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

    // A full-screen surface (540 x 960) with its InputEventHandler and the relay T on it.
    template <class T>
    T& MakeSurfaceWith() {
        engine::Input::SetMultiTouchEnabled(true);
        engine::EventSystem::Current();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& go = engine::GameObject::Create("Surface", &canvas.transform());
        engine::RectTransform& rt = engine::RectTransform::Require(go);
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({540, 960});
        rt.SetAnchoredPosition({0, 0});
        go.AddComponent<engine::Image>().SetColor(engine::Color(1, 1, 1, 0));
        go.AddComponent<InputEventHandler>();
        return go.AddComponent<T>();
    }

    engine::test::TestWorld world;
    engine::InputSimulator fingers;
    std::shared_ptr<engine::RecordingHapticsBackend> haptics =
        std::make_shared<engine::RecordingHapticsBackend>();
};

}  // namespace game::test
