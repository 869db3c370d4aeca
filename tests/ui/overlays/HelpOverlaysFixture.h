#pragma once
// The user-interface root as the main scene builds it, with the help overlays (the description,
// the tutorial hand and the rate-us prompt) built in, and the managers they read: the player data
// and a level manager over a two-level pool ("Aa", "Ab": game type "A"), the tutorial manager and
// the rate-us manager. Nothing starts until Start(), so a test sets GameConfig first. No mini-game
// host runs: a test raises the level events itself and taps through the event system with the
// input simulator. A scene camera looks down +z from (0, 0, -10) for the hand's world points.

#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/config/LevelData.h"
#include "core/data/GameDataManager.h"
#include "core/level/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/UISceneFixture.h"
#include "ui/UIRootBuilder.h"
#include "ui/manager/UIManager.h"
#include "ui/overlays/AndroidRateUs.h"
#include "ui/overlays/AndroidRateUsBuilder.h"
#include "ui/overlays/MiniGameDescriptionOverlayBuilder.h"
#include "ui/overlays/TutorialHandOverlayBuilder.h"
#include "ui/rateus/RateUsManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace game::test {

class HelpOverlaysTest : public ::testing::Test {
protected:
    HelpOverlaysTest() {
        engine::PlayerPrefs::Open(world.DataDir());
        GameConfig::SetLevelOrder({LevelIDs::Aa, LevelIDs::Ab});
        engine::EventSystem::Current();
        _managers.AddComponent<GameDataManager>().Initialize();
        ui = &BuildUIRoot();
        engine::GameObject& root = ui->gameObject();
        description = root.GetComponentInChildren<MiniGameDescriptionOverlayUI>(true);
        hand = root.GetComponentInChildren<TutorialHandOverlayUI>(true);
        prompt = root.GetComponentInChildren<AndroidRateUs>(true);
        engine::GameObject& cameraObject = engine::GameObject::Create("SceneCamera");
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
    }

    // GameManager's order: screens, tutorial manager, levels (the first level loads), rate-us.
    void Start() {
        ui->Initialize();
        tutorial = &_managers.AddComponent<TutorialManager>();
        tutorial->SetUIManager(engine::Ref<UIManager>(*ui));
        tutorial->Initialize();
        levels = &_managers.AddComponent<LevelManager>();
        levels->SetLevels({Record(LevelIDs::Aa), Record(LevelIDs::Ab)});
        levels->Initialize();
        rateUs = &_managers.AddComponent<RateUsManager>();
        rateUs->SetUIManager(engine::Ref<UIManager>(*ui));
        rateUs->Initialize();
    }

    engine::test::TestWorld world;
    engine::InputSimulator input;
    UIManager* ui = nullptr;
    MiniGameDescriptionOverlayUI* description = nullptr;
    TutorialHandOverlayUI* hand = nullptr;
    AndroidRateUs* prompt = nullptr;
    engine::Camera* camera = nullptr;
    TutorialManager* tutorial = nullptr;
    LevelManager* levels = nullptr;
    RateUsManager* rateUs = nullptr;

private:
    engine::GameObject& _managers = engine::GameObject::Create("Managers");
};

}  // namespace game::test
