// The mini-game host in the level flow: a real level manager loads the level, the host starts
// fake mini-games from templates, and the tests read the relays, the analytics record, the
// cameras and the scene lighting.

#include "core/minigame/MiniGameSystemManager.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/LevelData.h"
#include "core/data/GameDataManager.h"
#include "core/level/LevelManager.h"
#include "core/minigame/MiniGameHostBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RawImage.h"
#include "services/analytics/offline/AnalyticManager.h"
#include "services/root/Qarvel.h"
#include "tests/core/minigame/MiniGameTestDoubles.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::RenderSettings;
using test::FakeMiniGame;
using test::FakeListed;
using test::FakeTemplate;
using test::Trace;
using Vantora::Qarvel::EventParameters;

constexpr MiniGameTypes kToilet = MiniGameTypes::ToiletCleaning;

// Shared setup for the host tests. The constructor puts the scene, the recorded analytics and the
// event listeners in place; a test then calls StartLevel, which loads the level and so starts the
// mini-game, and afterwards drives time through `world`.
class MiniGameHost : public ::testing::Test {
protected:
    MiniGameHost() {
        engine::PlayerPrefs::Open(world.DataDir());
        analytics->Initialize();
        // Level-end events go through the installed manager, so the tests can read them back from
        // the same `analytics` object.
        Vantora::Qarvel::Qarvel::InstallAnalyticManager(analytics);

        // The main scene's own lighting.
        engine::Build("DefaultSun").With<engine::Light>([this](engine::Light& l) {
            defaultSun = engine::Ref<engine::Light>(l);
        });
        // These values stand for the main scene and are set before a host exists. They differ from
        // what the lighting tests give a mini-game (shadow distance 70 against 30, fog on against
        // off), so a check can tell which side is in force.
        RenderSettings::SetSun(defaultSun);
        RenderSettings::SetSkybox(defaultSky);
        RenderSettings::SetFog(true);
        RenderSettings::SetFogMode(engine::FogMode::Linear);
        RenderSettings::SetFogStartDistance(5.0f);
        RenderSettings::SetFogEndDistance(50.0f);
        engine::QualitySettings::SetShadowDistance(70.0f);

        // `probe` owns this subscription. The result arrives as a std::any that must hold a vector
        // of std::any with two bools in front; another type makes any_cast throw and a shorter
        // vector makes at() throw, so a changed payload fails the test. The flags true and false
        // for the toilet kind become "ToiletCleaning:true,false".
        MiniGameSystemManager::MiniGameFinished.Subscribe(
            probe, [this](MiniGameTypes kind, const std::any& result) {
                const auto& items = std::any_cast<const std::vector<std::any>&>(result);
                finished.push_back(std::string(ToString(kind)) + ":" +
                                   (std::any_cast<bool>(items.at(0)) ? "true" : "false") + "," +
                                   (std::any_cast<bool>(items.at(1)) ? "true" : "false"));
                // Goes into the same trace as the fake's own hooks, so one comparison covers the
                // order of hooks and host relays together.
                trace->push_back("MiniGameFinished");
            });
        MiniGameSystemManager::EndMicroGameFinished.Subscribe(
            probe, [this](MiniGameTypes) { trace->push_back("host:EndMicroGameFinished"); });
    }

    // Builds the host with `templates` and a level manager whose only level plays `kind`; the
    // saved level index is `savedLevel`. The level loads (and its mini-game starts) at once.
    void StartLevel(std::vector<MiniGameTemplate> templates, MiniGameTypes kind = kToilet,
                    int savedLevel = 0) {
        // Stored before the level manager is initialized, because the level loads at that point.
        // The reported level number is this index plus one: 6 gives LevelNumber 7, and the default
        // 0 gives 1.
        engine::PlayerPrefs::SetInt("__FISHLEVELSAVEKEY__", savedLevel);
        engine::GameObject::Create("GameData").AddComponent<GameDataManager>().Initialize();
        host = &BuildMiniGameSystem(nullptr, std::move(templates));
        // The host must be initialized before the level manager, whose Initialize loads the level
        // and expects the host to start the mini-game in response.
        host->Initialize();
        GameConfig::SetLevelOrder({LevelIDs::Ef});
        // The 2 is the variant handed to the mini-game; it comes back in the trace as "before(2)".
        // The level's ID has to match the entry in the level order, and it is also the LevelTag in
        // the analytics event.
        LevelData level(kind, 2);
        level._levelID = LevelIDs::Ef;
        levelManager = &engine::GameObject::Create("Levels").AddComponent<LevelManager>();
        levelManager->SetLevels({level});
        levelManager->Initialize();
    }

    // Gives null when the running mini-game is not a FakeMiniGame, so tests assert on the result
    // before they use it. The pointer changes after a reload; a test that needs the old instance
    // keeps its own copy.
    FakeMiniGame* Current() const {
        return dynamic_cast<FakeMiniGame*>(MiniGameSystemManager::CurrentMiniGameManager.Get());
    }
    std::vector<Vantora::Qarvel::Development::AnalyticManager::SentEvent> LevelCompleteEvents() const {
        return analytics->EventsNamed("GD_LevelComplete");
    }
    bool TransitionCameraOn() const { return host->TransitionCamera()->gameObject().ActiveSelf(); }

    // Declared first because members are constructed in declaration order and destroyed in
    // reverse: the engine world must exist before `probe` creates its object, and it outlives the
    // members below.
    engine::test::TestWorld world;
    std::shared_ptr<Vantora::Qarvel::Development::AnalyticManager> analytics =
        std::make_shared<Vantora::Qarvel::Development::AnalyticManager>();
    // Owner of the subscriptions to the host's static events. It is separate from host and
    // mini-game, so the tests keep listening after a mini-game has been destroyed.
    engine::GameObject& probe = engine::GameObject::Create("Probe");
    engine::Ref<engine::Light> defaultSun;
    std::shared_ptr<engine::Material> defaultSky =
        std::make_shared<engine::Material>(engine::ShaderKind::Skybox, "default sky");
    // Shared with the templates and through them with each fake instance. Tests empty it with
    // clear() and do not assign a new vector, since the fakes would go on writing to the old one.
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    std::vector<std::string> finished;
    // Both pointers stay null until StartLevel has run, so helpers such as TransitionCameraOn need
    // a started level.
    MiniGameSystemManager* host = nullptr;
    LevelManager* levelManager = nullptr;
};

// Follows a whole level end: the analytics event and the snapshot come at once, the hooks, the
// announcement and the destruction only after the delay.
TEST_F(MiniGameHost, AFinishedLevelIsReportedThenFrozenThenTakenDownHalfASecondLater) {
    StartLevel({FakeListed("Toilet", kToilet, trace, [](FakeMiniGame& m) { m.hideRestartButton = true; })},
               kToilet, 6);
    FakeMiniGame* miniGame = Current();
    ASSERT_NE(miniGame, nullptr);
    EXPECT_EQ(*trace, (Trace{"before(2)", "rewardedTool", "after"}));
    EXPECT_FALSE(TransitionCameraOn()) << "the level session started";
    int hideRestartShown = 0;
    MiniGameSystemManager::MiniGameFinishedWithHideRestartOption.Subscribe(probe, [&] {
        ++hideRestartShown;
        EXPECT_EQ(trace->back(), "MiniGameFinished") << "the restart button comes back after the end";
    });
    auto& backend = dynamic_cast<engine::NullRenderBackend&>(engine::RenderSystem::Get().Backend());
    // Baseline taken just before the finish. No world step runs between here and the second count,
    // so the one additional render must come from within FinishMiniGame itself.
    const int snapshotsBefore = backend.RenderCountOf(*host->SnapshotCamera());

    // Drops the start-up hooks, so that an empty trace after the finish proves that no take-down
    // hook has run yet.
    trace->clear();
    miniGame->FinishMiniGame(true, EventParameters{{"Stars", std::int64_t{3}}});

    auto events = LevelCompleteEvents();
    ASSERT_EQ(events.size(), 1u);
    // The mini-game's own "Stars" is merged with the level's keys into a single event.
    EXPECT_EQ(events[0].parameters, (EventParameters{{"LevelNumber", std::int64_t{7}},
                                                     {"LevelTag", std::string("Ef")},
                                                     {"ScreenName", std::string("Game")},
                                                     {"Stars", std::int64_t{3}}}));
    EXPECT_TRUE(trace->empty()) << "the mini-game is not touched yet";
    EXPECT_TRUE(host->SnapshotCamera()->Enabled()) << "the snapshot follows the live picture meanwhile";
    EXPECT_EQ(backend.RenderCountOf(*host->SnapshotCamera()), snapshotsBefore + 1);
    EXPECT_EQ(MiniGameSystemManager::CurrentMiniGameManager.Get(), miniGame);

    // 0.4 s is still inside the half second; the next 0.15 s brings the total to 0.55 s and
    // crosses it. The two steps together pin the delay from both sides.
    world.StepSeconds(0.4);
    EXPECT_TRUE(finished.empty());
    world.StepSeconds(0.15);
    EXPECT_EQ(finished, (std::vector<std::string>{"ToiletCleaning:true,false"}));
    // The order matters to listeners: the first hook runs before the switch-off, the second sees
    // the root already inactive, and the end is announced last.
    EXPECT_EQ(*trace,
              (Trace{"beforeDe", "host:EndMicroGameFinished", "afterDe:inactive", "MiniGameFinished"}));
    EXPECT_EQ(hideRestartShown, 1);
    EXPECT_FALSE(MiniGameSystemManager::CurrentMiniGameManager);
    EXPECT_FALSE(host->SnapshotCamera()->Enabled());
    EXPECT_TRUE(TransitionCameraOn()) << "the frozen picture stays behind the level-end popup";
    // Destruction completes with a later step, so the children are counted after one more.
    world.Step();
    EXPECT_EQ(host->transform().ChildCount(), 2)
        << "only the host's own cameras remain: the mini-game was destroyed";
    // Still one event: the delayed take-down must not report the level a second time.
    EXPECT_EQ(LevelCompleteEvents().size(), 1u);
}

TEST_F(MiniGameHost, TheSnapshotCameraCopiesTheMiniGameCameraWithoutTheUiLayer) {
    // The pose differs from the {0, 2, -5} that the template gives its camera, so the comparison
    // cannot pass on the template's defaults.
    StartLevel({FakeListed("Toilet", kToilet, trace, [](FakeMiniGame& m) {
        engine::Camera& c = *m.camera;
        c.transform().SetPosition({1, 2, -3});
        c.transform().SetEulerAngles({20, 10, 0});
        c.SetClearFlags(engine::CameraClearFlags::SolidColor);
        c.SetBackgroundColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        c.SetOrthographic(true);
        c.SetOrthographicSize(3.5f);
        c.SetFieldOfView(40.0f);
    })});
    ASSERT_NE(Current(), nullptr);
    // The copy is made during this call. Without a step afterwards the mini-game is still current,
    // which is why its camera can be read below for the comparison.
    Current()->FinishMiniGame(true, {});

    const engine::Camera& snap = *host->SnapshotCamera();
    const engine::Camera& from = *Current()->camera;
    EXPECT_NEAR((snap.transform().Position() - from.transform().Position()).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Quaternion::Angle(snap.transform().Rotation(), from.transform().Rotation()), 0.0f,
                1e-3f);
    EXPECT_EQ(snap.ClearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(snap.BackgroundColor(), from.BackgroundColor());
    EXPECT_TRUE(snap.Orthographic());
    EXPECT_FLOAT_EQ(snap.OrthographicSize(), 3.5f);
    // Checked although the camera is orthographic: the field of view has to be carried over even
    // while the projection does not use it.
    EXPECT_FLOAT_EQ(snap.FieldOfView(), 40.0f);
    const int ui = engine::LayerMask::NameToLayer("UI");
    EXPECT_FALSE(snap.CullingMask().Contains(ui));
    // Layer 0 must survive, which shows that the UI layer was taken out of the mask and the mask
    // was not simply emptied.
    EXPECT_TRUE(snap.CullingMask().Contains(0));
    EXPECT_EQ(snap.TargetTexture(), host->RenderTexture());
    // The texture has the screen's size and point filtering, so the frozen picture maps pixel for
    // pixel onto the live one.
    EXPECT_EQ(host->RenderTexture()->Width(), engine::Screen::Width());
    EXPECT_EQ(host->RenderTexture()->Height(), engine::Screen::Height());
    EXPECT_EQ(host->RenderTexture()->Depth(), 16);
    EXPECT_EQ(host->RenderTexture()->filterMode(), engine::FilterMode::Point);
}

TEST_F(MiniGameHost, ARestartTakesTheMiniGameDownAtOnceWithoutAnnouncingAnEnd) {
    StartLevel({FakeListed("Toilet", kToilet, trace)});
    FakeMiniGame* first = Current();
    ASSERT_NE(first, nullptr);
    trace->clear();

    // Raised by hand without the level data event that would follow in a reload, so no new
    // mini-game takes the place of the old one and the empty state can be observed.
    LevelManager::LevelRestarted.Raise();

    // `first` can still be read here because the object is marked for destruction and no step has
    // run since. This check therefore has to come before the StepSeconds below.
    EXPECT_TRUE(first->gameObject().IsDestroying()) << "destroyed within the restart call";
    EXPECT_EQ(*trace, (Trace{"beforeDe", "host:EndMicroGameFinished", "afterDe:inactive"}));
    EXPECT_FALSE(MiniGameSystemManager::CurrentMiniGameManager);
    EXPECT_FALSE(host->SnapshotCamera()->Enabled());
    EXPECT_TRUE(TransitionCameraOn());
    // Well past the half-second delay of a normal finish, so a take-down or announcement left
    // pending would have shown up by now.
    world.StepSeconds(1.0);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(LevelCompleteEvents().empty());
}

TEST_F(MiniGameHost, AMiniGameWithItsOwnRestartSystemIsKeptOnARestart) {
    StartLevel({FakeListed("Toilet", kToilet, trace, [](FakeMiniGame& m) { m.hasOwnRestartSystem = true; })});
    FakeMiniGame* miniGame = Current();
    trace->clear();
    // The same event that destroys an ordinary mini-game must leave this one in place, with none
    // of its deactivation hooks called.
    LevelManager::LevelRestarted.Raise();
    EXPECT_EQ(Current(), miniGame);
    EXPECT_FALSE(miniGame->gameObject().IsDestroying());
    EXPECT_TRUE(trace->empty());
}

// A heads-up restart during the half second between a finish and its take-down: the finished
// mini-game goes at once, and the pending take-down neither destroys the reloaded mini-game nor
// announces the end of a level that was never played.
TEST_F(MiniGameHost, ARestartDuringThePendingTakeDownLeavesTheReloadedMiniGameAlone) {
    StartLevel({FakeListed("Toilet", kToilet, trace)});
    FakeMiniGame* finishedOne = Current();
    finishedOne->FinishMiniGame(true, {});
    // Leaves about 0.3 s of the half-second delay, so the restart lands while the take-down is
    // still pending.
    world.StepSeconds(0.2);

    LevelManager::LevelRestarted.Raise();   // what the level manager raises before it reloads
    LevelManager::LevelDataLoaded.Raise();  // the reload
    FakeMiniGame* reloaded = Current();
    ASSERT_NE(reloaded, nullptr);
    ASSERT_NE(reloaded, finishedOne);
    EXPECT_TRUE(finishedOne->gameObject().IsDestroying());

    // Runs past the moment at which the first finish would have been taken down. If that pending
    // work acted on whatever is current, it would hit `reloaded` here.
    world.StepSeconds(1.0);
    EXPECT_EQ(Current(), reloaded);
    EXPECT_TRUE(reloaded->gameObject().ActiveSelf());
    EXPECT_FALSE(reloaded->gameObject().IsDestroying());
    EXPECT_TRUE(finished.empty());
    // The one event belongs to the first finish, which was reported at once; the restart neither
    // withdraws nor repeats it.
    EXPECT_EQ(LevelCompleteEvents().size(), 1u);

    // The second finish needs its own full delay, and 0.6 s covers it. A cancelled first take-down
    // must not block this one.
    reloaded->FinishMiniGame(true, {});
    world.StepSeconds(0.6);
    EXPECT_EQ(finished, (std::vector<std::string>{"ToiletCleaning:true,false"}))
        << "the reloaded level still ends normally";
}

TEST_F(MiniGameHost, TheFirstTemplateOfTheKindIsUsed) {
    // One trace for both templates that must stay unused: the one of another kind listed first and
    // the second of the right kind. If either were started, its hooks would write here.
    auto other = std::make_shared<Trace>();
    StartLevel({FakeListed("Glass", MiniGameTypes::GlassCleaning, other),
                FakeListed("ToiletA", kToilet, trace), FakeListed("ToiletB", kToilet, other)});
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->gameObject().Name(), "ToiletA");
    EXPECT_EQ(Current()->transform().Parent(), &host->transform());
    EXPECT_TRUE(other->empty());
}

TEST_F(MiniGameHost, AKindWithoutTemplateIsLoggedAndNothingStarts) {
    // Capturing starts before the level loads, because the error is logged during that load.
    engine::log::LogCapture logs;
    StartLevel({FakeListed("Glass", MiniGameTypes::GlassCleaning, trace)}, kToilet);
    EXPECT_FALSE(MiniGameSystemManager::CurrentMiniGameManager);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "no mini-game template for ToiletCleaning"));
    EXPECT_TRUE(trace->empty());
}

// Writes its wake-up into a trace.
class WakeProbe final : public engine::Component {
public:
    // Filled in by the template builder after the component has been added, so Awake may run only
    // once the builder has set it.
    std::shared_ptr<Trace> trace;

protected:
    void Awake() override { trace->push_back("Awake"); }
};

// A glass-cleaning template listed under the toilet kind, its root left active, so that anything
// that wakes it shows in `trace`.
MiniGameTemplate GlassListedAsToilet(std::shared_ptr<Trace> trace) {
    // The entry says toilet while the component says glass cleaning; the host has to notice the
    // mismatch. In contrast to FakeTemplate, nothing deactivates the root here, so instantiating
    // it carelessly would wake the probe.
    return {kToilet, engine::Prefab("Glass", [trace](engine::GameObject& root) {
                auto& miniGame = root.AddComponent<FakeMiniGame>();
                miniGame.SetGameType(MiniGameTypes::GlassCleaning);
                miniGame.trace = trace;
                root.AddComponent<WakeProbe>().trace = trace;
            })};
}

TEST_F(MiniGameHost, ATemplateListedUnderAnotherKindIsSkippedUnwokenForTheNextOfTheKind) {
    engine::log::LogCapture logs;
    auto glass = std::make_shared<Trace>();
    // The mismatched entry comes first, so the host must reject it and go on to the next entry of
    // the kind.
    StartLevel({GlassListedAsToilet(glass), FakeListed("Toilet", kToilet, trace)});
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->gameObject().Name(), "Toilet");
    EXPECT_EQ(Current()->transform().Parent(), &host->transform());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error,
                              "the template \"Glass\" listed for ToiletCleaning has no MiniGameManager of that kind"));
    // Gives a delayed wake-up or a leftover instance the chance to show itself before the trace is
    // checked.
    world.Step();
    EXPECT_TRUE(glass->empty()) << "never woken";
}

TEST_F(MiniGameHost, WithOnlyATemplateListedUnderAnotherKindNothingStarts) {
    engine::log::LogCapture logs;
    StartLevel({GlassListedAsToilet(trace)}, kToilet);
    EXPECT_FALSE(MiniGameSystemManager::CurrentMiniGameManager);
    // Two errors are expected: one for the rejected entry and one because the search ended without
    // a usable template.
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "no MiniGameManager of that kind"));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "no mini-game template for ToiletCleaning"));
    world.Step();
    EXPECT_TRUE(trace->empty());
}

TEST_F(MiniGameHost, MiniGameParametersThatRepeatTheLevelKeysAreSkipped) {
    StartLevel({FakeListed("Toilet", kToilet, trace)});
    engine::log::LogCapture logs;
    // "ScreenName" collides with a key the level already sets, "Time" does not. The level's value
    // "Game" wins, "Time" is added, and a warning names the skipped key.
    Current()->FinishMiniGame(true, EventParameters{{"ScreenName", std::string("Toilet")}, {"Time", 12.5}});
    auto events = LevelCompleteEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters, (EventParameters{{"LevelNumber", std::int64_t{1}},
                                                     {"LevelTag", std::string("Ef")},
                                                     {"ScreenName", std::string("Game")},
                                                     {"Time", 12.5}}));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "\"ScreenName\""));
}

TEST_F(MiniGameHost, TheMiniGameLightsTheLevelAndTheDefaultComesBackWithoutShadowOrAmbient) {
    auto sky = std::make_shared<engine::Material>(engine::ShaderKind::Skybox, "toilet sky");
    StartLevel({FakeListed("Toilet", kToilet, trace, [&](FakeMiniGame& m) {
        // The light is built below the mini-game's root, so each instance brings its own sun and
        // the host has to use that instance's light.
        engine::Build("ToiletSun", &m.transform()).With<engine::Light>([&](engine::Light& l) {
            m.SetCustomSun(engine::Ref<engine::Light>(l));
        });
        m.SetCustomSkyBox(sky);
        m.SetUseCustomShadowDistance(true);
        m.SetCustomShadowDistance(30.0f);
        m.SetUseSkyBoxAsEnvironmentLightingSource(false);
        m.SetAmbientColor(engine::Color(0.3f, 0.2f, 0.1f, 1.0f));
        m.SetUseFog(true);  // never honoured by the host
    })});
    FakeMiniGame* miniGame = Current();
    ASSERT_NE(miniGame, nullptr);
    EXPECT_EQ(RenderSettings::Skybox(), sky);
    EXPECT_EQ(RenderSettings::Sun(), miniGame->CustomSun()) << "the instance's own light is the sun";
    // The scene's own light is switched off so that two suns do not shine together.
    EXPECT_FALSE(defaultSun->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), 30.0f);
    EXPECT_EQ(RenderSettings::ambientMode(), engine::AmbientMode::Flat);
    EXPECT_EQ(RenderSettings::AmbientLight(), engine::Color(0.3f, 0.2f, 0.1f, 1.0f));
    EXPECT_FALSE(RenderSettings::Fog());

    miniGame->FinishMiniGame(true, {});
    // Covers the half-second delay, so the checks below see the lighting after the take-down.
    world.StepSeconds(0.6);
    EXPECT_EQ(RenderSettings::Skybox(), defaultSky);
    EXPECT_EQ(RenderSettings::Sun(), defaultSun);
    EXPECT_TRUE(defaultSun->gameObject().ActiveSelf());
    EXPECT_TRUE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::fogMode(), engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::FogEndDistance(), 50.0f);
    // Skybox, sun and fog return, but shadow distance and ambient mode keep the mini-game's
    // values. The next start sets them again.
    EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), 30.0f) << "kept until the next swap";
    EXPECT_EQ(RenderSettings::ambientMode(), engine::AmbientMode::Flat);
}

TEST_F(MiniGameHost, AMiniGameWithoutOverridesGetsTheDefaultSunShadowDistanceAndSkyboxAmbient) {
    StartLevel(
        {FakeListed("Toilet", kToilet, trace,
                    [](FakeMiniGame& m) {
                        engine::Build("ToiletSun", &m.transform()).With<engine::Light>([&](engine::Light& l) {
                            m.SetCustomSun(engine::Ref<engine::Light>(l));
                        });
                        m.SetUseCustomShadowDistance(true);
                        m.SetCustomShadowDistance(30.0f);
                        m.SetUseSkyBoxAsEnvironmentLightingSource(false);
                    }),
         FakeListed("Glass", MiniGameTypes::GlassCleaning, trace)});
    // Ends the first mini-game to leave its shadow distance of 30 and flat ambient behind. The
    // second start must replace both, not inherit them.
    Current()->FinishMiniGame(true, {});
    world.StepSeconds(0.6);

    // Started directly on the host, since the only level plays the toilet kind. This template sets
    // no lighting of its own.
    host->StartMiniGame(MiniGameTypes::GlassCleaning, 0);
    EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), 70.0f);
    EXPECT_EQ(RenderSettings::ambientMode(), engine::AmbientMode::Skybox);
    EXPECT_EQ(RenderSettings::AmbientLight(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(RenderSettings::Sun(), defaultSun);
    EXPECT_TRUE(defaultSun->gameObject().ActiveSelf());
    EXPECT_EQ(RenderSettings::Skybox(), defaultSky);
}

TEST_F(MiniGameHost, RelaysCarryTheKindAndTheScores) {
    StartLevel({FakeListed("Toilet", kToilet, trace)});
    std::vector<std::string> got;
    MiniGameSystemManager::MiniGameScored.Subscribe(
        probe, [&](int a, FeedbackType) { got.push_back("score " + std::to_string(a)); });
    MiniGameSystemManager::MiniGameSecondaryScored.Subscribe(
        probe, [&](int a, FeedbackType) { got.push_back("secondary " + std::to_string(a)); });
    MiniGameSystemManager::MiniGameInGameKeyCollected.Subscribe(
        probe, [&](engine::Vector3, engine::Quaternion) { got.push_back("key"); });
    MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption.Subscribe(
        probe, [&] { got.push_back("restart"); });
    FakeMiniGame* miniGame = Current();
    miniGame->GainScore(10, FeedbackType::SmallFeedback);
    miniGame->GainSecondaryScore(2, FeedbackType::SmallFeedback);
    miniGame->CollectKey(miniGame->transform());
    // In contrast to raising LevelRestarted alone, this goes through the level manager, so a new
    // instance is already current when the call returns.
    miniGame->RestartMiniGame();  // the level manager reloads: the instance is replaced
    EXPECT_EQ(got, (std::vector<std::string>{"score 10", "secondary 2", "key", "restart"}));
    // The old pointer is still readable because no step has run since the restart.
    EXPECT_TRUE(miniGame->gameObject().IsDestroying());
    ASSERT_NE(Current(), nullptr);
}

}  // namespace
}  // namespace game
