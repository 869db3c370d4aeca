// The template mini-game: what its template holds, a player's tap on the target finishing it
// through the engine's pointer events, and the harness running it on its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/minigame/Manipulator.h"
#include "core/minigame/TemplateMiniGameManager.h"
#include "core/minigame/template/TemplateMiniGameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "tests/core/minigame/MiniGameTestDoubles.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Depth-first search below `parent`, which is not itself compared. A child's whole subtree is
// searched before its next sibling, and the first match wins; null means no descendant has the
// name.
engine::GameObject* FindChild(const engine::Transform& parent, const std::string& name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        engine::Transform& child = *parent.GetChild(i);
        if (child.gameObject().Name() == name) return &child.gameObject();
        if (auto* found = FindChild(child, name)) return found;
    }
    return nullptr;
}

class TemplateMiniGame : public ::testing::Test {
protected:
    // A fresh instance of the template, activated as the host would.
    TemplateMiniGameManager& Play(MiniGameTypes kind = MiniGameTypes::CarpetGame) {
        // The instance arrives inactive, which leaves room to subscribe before ActivateMiniGame
        // wakes it.
        engine::GameObject& root = MakeTemplateMiniGamePrefab(kind).Instantiate(nullptr, true);
        auto& miniGame = *root.GetComponent<TemplateMiniGameManager>();
        // Subscribed before activation so that no finish can slip by. A successful end without
        // parameters is recorded as plain "success".
        miniGame.Finished.Subscribe(miniGame, [this](bool ok, const MiniGameManager::Parameters& p) {
            results.push_back(std::string(ok ? "success" : "failure") + (p ? " with parameters" : ""));
        });
        miniGame.ActivateMiniGame(0);
        // One frame lets the activated scene settle before tests project points or send taps.
        world.Step();
        return miniGame;
    }

    engine::Vector2 ScreenPointOf(const TemplateMiniGameManager& miniGame, const char* name) {
        engine::GameObject* target = FindChild(miniGame.transform(), name);
        EXPECT_NE(target, nullptr) << name;
        // Projects with the mini-game's own camera and drops the depth, giving the pixel position
        // that a finger would touch.
        const engine::Vector3 p =
            miniGame.MiniGameCamera()->WorldToScreenPoint(target->transform().Position());
        return {p.x, p.y};
    }

    engine::test::TestWorld world;
    engine::InputSimulator fingers;
    std::vector<std::string> results;
};

TEST_F(TemplateMiniGame, TheTemplateIsAnInactiveStageOfItsKindWithACameraAndNoCanvas) {
    // The name is built from the prefix and the kind, and is readable on the prefab without an
    // instance.
    engine::Prefab prefab = MakeTemplateMiniGamePrefab(MiniGameTypes::PoolCleaning);
    EXPECT_EQ(prefab.Name(), "TemplateMiniGame_PoolCleaning");
    engine::GameObject& root = prefab.Instantiate(nullptr, true);
    EXPECT_FALSE(root.ActiveSelf()) << "nothing of it wakes before the before-activation hook";
    auto* miniGame = root.GetComponent<TemplateMiniGameManager>();
    ASSERT_NE(miniGame, nullptr);
    EXPECT_EQ(miniGame->GameType(), MiniGameTypes::PoolCleaning);
    EXPECT_TRUE(miniGame->MiniGameCamera());
    EXPECT_FALSE(miniGame->MiniGameCanvas());
    EXPECT_FALSE(miniGame->IsMultitouchOn() || miniGame->HideRestartButton() ||
                 miniGame->HasOwnKeyCollectionImplementation() || miniGame->HasOwnRestartSystem());
    EXPECT_TRUE(miniGame->CustomSkyBox()) << "a gradient sky, never a void";
    EXPECT_TRUE(miniGame->CustomSun());
}

TEST_F(TemplateMiniGame, TheTargetSitsInTheUpperPartOfTheFramedPortraitScreen) {
    TemplateMiniGameManager& miniGame = Play();
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // The limits below are fractions of the size and make sense only in portrait, so a landscape
    // setup stops here.
    ASSERT_LT(w, h) << "the check is for a portrait screen";
    const engine::Vector2 target = ScreenPointOf(miniGame, kTemplateTapTargetName);
    // On a 1080 by 1920 screen the target must lie between 432 and 648 across and between 640 and
    // 1632 up. Heights count from the bottom edge, which is why the lower third is the thumb's
    // area.
    EXPECT_GT(target.x, 0.4f * w);
    EXPECT_LT(target.x, 0.6f * w);
    EXPECT_GT(target.y, h / 3.0f) << "the thumb's area stays free";
    EXPECT_LT(target.y, 0.85f * h);
    const engine::Vector2 pedestal = ScreenPointOf(miniGame, "Pedestal");
    EXPECT_GT(pedestal.y, 0.0f) << "the pedestal's foot is on screen";
}

TEST_F(TemplateMiniGame, ATapOnTheTargetFinishesItOnceAndATapBesideItDoesNothing) {
    TemplateMiniGameManager& miniGame = Play();
    // Tapped first, while the mini-game is still open; after a finish, an ignored tap would prove
    // nothing.
    fingers.Tap({40.0f, 900.0f});
    world.Step(3);
    EXPECT_TRUE(results.empty());

    const engine::Vector2 target = ScreenPointOf(miniGame, kTemplateTapTargetName);
    fingers.Tap(target);
    // The second tap hits the same spot to show that an already finished mini-game does not report
    // again: `results` must hold one entry.
    fingers.Tap(target);
    // Twice the frames given to the single tap above, so both taps have been processed before the
    // check.
    world.Step(6);
    EXPECT_EQ(results, (std::vector<std::string>{"success"}));
    EXPECT_TRUE(miniGame.IsFinished());
}

TEST_F(TemplateMiniGame, TheHarnessLightsTheSceneWithTheMiniGamesFogAndActivatesIt) {
    auto trace = std::make_shared<test::Trace>();
    engine::GameObject& root =
        test::FakeTemplate("Fogged", MiniGameTypes::MopUp, trace, [](test::FakeMiniGame& m) {
            m.SetUseFog(true);
            m.SetFogMode(engine::FogMode::Linear);
            m.SetFogStart(2.0f);
            m.SetFogEnd(20.0f);
            m.SetUseSkyBoxAsEnvironmentLightingSource(false);
            m.SetAmbientColor(engine::Color(0.4f, 0.4f, 0.5f, 1.0f));
        }).Instantiate();
    auto* miniGame = root.GetComponent<test::FakeMiniGame>();
    // Must come before the harness activates the mini-game, or the events raised during activation
    // would not reach the trace.
    miniGame->TraceEvents();
    // Remembered before the harness touches the lighting, for the comparison below.
    const auto sceneSky = engine::RenderSettings::Skybox();

    engine::GameObject& harness = engine::GameObject::Create("Harness");
    // Kept inactive while it is set up, so the component does not wake before it has its manager
    // and level index.
    harness.SetActive(false);
    auto& manipulator = harness.AddComponent<Manipulator>();
    manipulator.SetManager(engine::Ref<MiniGameManager>(miniGame));
    manipulator.SetMiniGameLevelIndex(4);
    // Waking the harness lights the scene and activates the mini-game within this call; the checks
    // follow without a world step.
    harness.SetActive(true);

    // The harness applies the mini-game's fog, whereas the host in the level flow leaves it off.
    EXPECT_TRUE(engine::RenderSettings::Fog());
    EXPECT_EQ(engine::RenderSettings::fogMode(), engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogEndDistance(), 20.0f);
    EXPECT_EQ(engine::RenderSettings::ambientMode(), engine::AmbientMode::Flat);
    EXPECT_EQ(engine::RenderSettings::Skybox(), sceneSky) << "no custom skybox: the scene's stays";
    // The index 4 arrives as the variant. FrontMicroGameFinished appears without
    // FrontMicroGameStarted: no front micro-game was opened, and play goes straight on.
    EXPECT_EQ(*trace,
              (test::Trace{"before(4)", "rewardedTool", "Started", "FrontMicroGameFinished", "after"}));

    trace->clear();
    miniGame->FinishMiniGame(true, {});
    // Both events are raised inside FinishMiniGame, in this order and without a step, and no end
    // micro-game comes between them.
    EXPECT_EQ(*trace, (test::Trace{"OnBeginningFinished", "Finished(true)"})) << "no keys manager: at once";
}

}  // namespace
}  // namespace game
