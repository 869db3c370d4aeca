// The micro-game base and host: the start comes after both hooks, the finish is raised once, the
// host relays each of Started and Finished once, applies the lighting swap and deactivates the
// current micro game without restoring anything.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/microgame/MicroGameManager.h"
#include "core/microgame/MicroGameSystemManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using Trace = std::vector<std::string>;

// Each hook writes its name together with the active state of the object at that moment, which
// makes the position of the activation switch visible between two hooks.
class FakeMicroGame final : public MicroGameManager {
public:
    // Begins as a list of its own, so a hook has somewhere to write before MakeMicroGame() puts
    // the fixture's shared list in its place.
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();

    engine::Ref<engine::Camera> MiniGameCamera() const override { return {}; }
    bool IsMultitouchOn() const override { return false; }
    engine::Ref<engine::Canvas> MicroGameCanvas() const override { return {}; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

protected:
    void OnJustBeforeMicroGameActivated() override { Note("before"); }
    void OnJustAfterMicroGameActivated() override { Note("after"); }
    void OnJustBeforeMicroGameDeActivated() override { Note("beforeDe"); }
    void OnJustAfterMicroGameDeActivated() override { Note("afterDe"); }

private:
    // The state is sampled during the call: "before:inactive" followed by "after:active" means the
    // object was switched on between the two hooks.
    void Note(const std::string& hook) {
        trace->push_back(hook + (gameObject().ActiveSelf() ? ":active" : ":inactive"));
    }
};

class MicroGames : public ::testing::Test {
protected:
    // The object is made inactive, so that activation has something to change. The two events
    // write to the same list as the hooks, which puts both in one order; event entries carry no
    // active state.
    FakeMicroGame& MakeMicroGame(const std::string& name, MicroGameTypes type) {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.SetActive(false);
        auto& m = go.AddComponent<FakeMicroGame>();
        m.SetMicroGameType(type);
        m.trace = trace;
        m.Started.Subscribe(m, [this] { trace->push_back("Started"); });
        m.Finished.Subscribe(m, [this] { trace->push_back("Finished"); });
        return m;
    }

    engine::test::TestWorld world;
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
};

// The start is announced last, when the object is already active. On the way down the first hook
// still sees the object active and the second sees it inactive.
TEST_F(MicroGames, ActivationRunsBothHooksBeforeTheStartAndDeactivationMirrorsIt) {
    FakeMicroGame& m = MakeMicroGame("Spinner", MicroGameTypes::Spinner);
    m.ActivateMicroGame();
    EXPECT_EQ(*trace, (Trace{"before:inactive", "after:active", "Started"}));
    // Cleared so that the second comparison covers deactivation alone. Its two entries also show
    // that deactivating does not raise Finished.
    trace->clear();
    m.DeActivateMicroGame();
    EXPECT_EQ(*trace, (Trace{"beforeDe:active", "afterDe:inactive"}));
}

// The micro game is not activated first, so the single entry also shows that finishing runs no
// activation or deactivation hook. The second call leaves the list unchanged.
TEST_F(MicroGames, FinishIsRaisedOnce) {
    FakeMicroGame& m = MakeMicroGame("Spinner", MicroGameTypes::Spinner);
    m.FinishMicroGame();
    m.FinishMicroGame();
    EXPECT_EQ(*trace, (Trace{"Finished"}));
    EXPECT_TRUE(m.IsFinished());
}

TEST_F(MicroGames, HostStartsTheFirstOfTheKindInPlaceWithItsLightingAndRelaysOnce) {
    engine::GameObject& hostObject = engine::GameObject::Create("MicroGameSystem");
    auto& host = hostObject.AddComponent<MicroGameSystemManager>();
    // Sashimi heads the list, so a host that simply took the first entry would fail. The second
    // Spinner shows that the earliest match wins when a kind is listed twice.
    FakeMicroGame& sashimi = MakeMicroGame("Sashimi", MicroGameTypes::Sashimi);
    FakeMicroGame& first = MakeMicroGame("SpinnerA", MicroGameTypes::Spinner);
    FakeMicroGame& second = MakeMicroGame("SpinnerB", MicroGameTypes::Spinner);
    auto sky = std::make_shared<engine::Material>(engine::ShaderKind::Skybox, "micro sky");
    first.SetCustomSkyBox(sky);
    // The distance of 12 comes with its own switch, and the test sets both before the start.
    first.SetUseCustomShadowDistance(true);
    first.SetCustomShadowDistance(12.0f);
    host.SetMicroGames({engine::Ref<MicroGameManager>(sashimi), engine::Ref<MicroGameManager>(first),
                        engine::Ref<MicroGameManager>(second)});
    // Fog is switched on beforehand, otherwise finding it off after the start would prove nothing.
    engine::RenderSettings::SetFog(true);
    host.Initialize();
    // The texture must exist once Initialize() has run; the assertion guards the dereference on
    // the next line.
    ASSERT_TRUE(host.RenderTexture());
    EXPECT_EQ(host.RenderTexture()->Width(), engine::Screen::Width());

    int started = 0;
    int finished = 0;
    // These are the host's static events, counted apart from the micro game's own Started and
    // Finished, so the counters measure the relay.
    MicroGameSystemManager::MicroGameStarted.Subscribe(hostObject, [&] { ++started; });
    MicroGameSystemManager::MicroGameFinished.Subscribe(hostObject, [&] { ++finished; });

    host.StartMicroGame(MicroGameTypes::Spinner);
    EXPECT_EQ(MicroGameSystemManager::CurrentMicroGameManager, engine::Ref<MicroGameManager>(first));
    EXPECT_TRUE(first.gameObject().ActiveSelf());
    // The duplicate of the same kind stays off.
    EXPECT_FALSE(second.gameObject().ActiveSelf());
    EXPECT_EQ(engine::RenderSettings::Skybox(), sky);
    EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), 12.0f);
    EXPECT_FALSE(engine::RenderSettings::Fog()) << "micro games play without fog";
    EXPECT_EQ(started, 1);

    // Finishing brings the finished count to 1; the hand-raised Started after it leaves the
    // started count at 1.
    first.FinishMicroGame();
    first.Started.Raise();  // a second start of the same micro game is not relayed again
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(started, 1);

    // The object goes inactive, yet the skybox is still the one the start applied. Code that needs
    // the earlier lighting has to set it again by other means.
    host.DeactivateMicroGame();
    EXPECT_FALSE(first.gameObject().ActiveSelf());
    EXPECT_EQ(engine::RenderSettings::Skybox(), sky) << "deactivation restores nothing";
}

// The host gets no list here, so the requested kind cannot be found: the request ends in an error
// log and the current reference stays empty.
TEST_F(MicroGames, HostLogsAKindWithoutMicroGameAndDeactivatesNothingWithoutOne) {
    auto& host = engine::GameObject::Create("MicroGameSystem").AddComponent<MicroGameSystemManager>();
    host.Initialize();
    // Opened after Initialize(), so messages from set-up cannot satisfy the check below.
    engine::log::LogCapture logs;
    host.StartMicroGame(MicroGameTypes::Sashimi);
    EXPECT_FALSE(MicroGameSystemManager::CurrentMicroGameManager);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "no micro game"));
    // There is no current micro game, so this call passes by returning normally.
    host.DeactivateMicroGame();
}

}  // namespace
}  // namespace game
