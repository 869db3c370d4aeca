#pragma once
// The user-interface root as the main scene builds it, with the managers it reads: the player
// data and a level manager over a two-level pool ("Aa", "Ab"), started in GameManager's order
// (player data, screens, levels). No mini-game host runs: a test raises the host's events
// (MiniGameSystemManager) or the level events itself, and drives touches through the event
// system with the input simulator.

#include <gtest/gtest.h>

#include <memory>

#include "core/config/GameConfig.h"
#include "core/config/LevelData.h"
#include "core/data/GameDataManager.h"
#include "core/level/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include "ui/UIRootBuilder.h"
#include "ui/manager/UIManager.h"

namespace game::test {

// A level record of the pool with only its id set.
inline LevelData Record(LevelIDs id) {
    LevelData data;
    data._levelID = id;
    return data;
}

// The centre of a UI element in screen pixels (the root is an overlay canvas: its world space is
// the screen).
inline engine::Vector2 ScreenCentre(const engine::Component& element) {
    const auto corners = engine::RectTransform::Require(element.gameObject()).WorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

class UISceneTest : public ::testing::Test {
protected:
    UISceneTest() {
        engine::PlayerPrefs::Open(world.DataDir());
        GameConfig::SetLevelOrder({LevelIDs::Aa, LevelIDs::Ab});
        engine::EventSystem::Current();
        auto& managers = engine::GameObject::Create("Managers");
        managers.AddComponent<GameDataManager>().Initialize();
        ui = &BuildUIRoot();
        ui->Initialize();
        levels = &managers.AddComponent<LevelManager>();
        levels->SetLevels({Record(LevelIDs::Aa), Record(LevelIDs::Ab)});
        levels->Initialize();
    }

    template <class E>
    std::shared_ptr<int> Count(E& event) {
        auto count = std::make_shared<int>(0);
        event.Subscribe(_listener, [count](auto&&...) { ++*count; });
        return count;
    }

    engine::test::TestWorld world;
    engine::InputSimulator input;
    UIManager* ui = nullptr;
    LevelManager* levels = nullptr;

private:
    engine::GameObject& _listener = engine::GameObject::Create("Listener");
};

}  // namespace game::test
