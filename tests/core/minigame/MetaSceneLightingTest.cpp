// A meta-game scene (chest room, shop, saga map) over the running mini-game: the host closes the
// overlays that must not show over it, in order, takes over the scene's lighting, and gives both
// back when the scene closes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/LevelData.h"
#include "core/game/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/minigame/MiniGameHostBuilder.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "meta/chestroom/ChestOpeningMetaMiniGameManager.h"
#include "meta/keys/RewardedKeysManager.h"
#include "meta/saga/SagaMapManager.h"
#include "meta/shop/ShopMetaManager.h"
#include "meta/shop/ShopMetaMinigame.h"
#include "tests/core/minigame/MiniGameTestDoubles.h"
#include "tests/support/TestWorld.h"
#include "ui/manager/OverlayUI.h"
#include "ui/manager/UIManager.h"

namespace game {
namespace {

using test::Trace;

// Records the two "before" hooks under the object's name, giving entries such as "Hand:close". The
// list pointer starts out null, so it must be set before the overlay opens or closes.
class FakeOverlay final : public OverlayUI {
public:
    std::shared_ptr<Trace> trace;

protected:
    void OnBeforeOpen(const std::any&) override { trace->push_back(gameObject().Name() + ":open"); }
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override { trace->push_back(gameObject().Name() + ":close"); }
    void OnAfterClose() override {}
};

// One kind of meta-game scene: how it is made and how it announces its opening and closing.
struct MetaScene {
    // Serves both as the failure label and as the name of the scene object.
    const char* name;
    // Returns the lighting part that the three scene classes share, so the test can set a skybox
    // without knowing which class it got.
    std::function<LightingOverrideFields&(engine::GameObject&)> make;
    // Looks the component up again on the object that make() filled, so make() must have run on it
    // first.
    std::function<void(engine::GameObject&)> open;
    std::function<void()> close;
};

// Built on the first call and kept for the run. A further scene kind needs only another entry with
// its make, open and close steps; the test loop then picks it up.
const std::vector<MetaScene>& MetaScenes() {
    static const std::vector<MetaScene> scenes = {
        {"chest room",
         [](engine::GameObject& go) -> LightingOverrideFields& {
             return go.AddComponent<ChestOpeningMetaMiniGameManager>();
         },
         [](engine::GameObject& go) {
             RewardedKeysManager::ChestMiniGameOpening.Raise(engine::Ref<ChestOpeningMetaMiniGameManager>(
                 go.GetComponent<ChestOpeningMetaMiniGameManager>()));
         },
         [] { RewardedKeysManager::RewardedGameClosed.Raise(); }},
        {"shop",
         [](engine::GameObject& go) -> LightingOverrideFields& {
             return go.AddComponent<ShopMetaMinigame>();
         },
         [](engine::GameObject& go) {
             ShopMetaManager::ShopOpened.Raise(
                 engine::Ref<ShopMetaMinigame>(go.GetComponent<ShopMetaMinigame>()));
         },
         [] { ShopMetaManager::ShopClosed.Raise(); }},
        {"saga map",
         [](engine::GameObject& go) -> LightingOverrideFields& { return go.AddComponent<SagaMapManager>(); },
         [](engine::GameObject& go) {
             SagaMapManager::SagaMapOpened.Raise(
                 engine::Ref<SagaMapManager>(go.GetComponent<SagaMapManager>()));
         },
         [] { SagaMapManager::SagaMapClosed.Raise(); }},
    };
    return scenes;
}

// Builds a small running game in the constructor: UI with four overlays, a host with one listed
// mini-game, one level that uses it, and the game manager that starts them. A test body therefore
// begins with the mini-game already running.
class MetaSceneOverMiniGame : public ::testing::Test {
protected:
    MetaSceneOverMiniGame() {
        engine::PlayerPrefs::Open(world.DataDir());

        engine::GameObject& uiRoot = engine::GameObject::Create("UI");
        uiManager = &uiRoot.AddComponent<UIManager>();
        // These four are created closed beneath the UI root and share one trace, so the order of
        // closings across different overlays can be compared.
        for (OverlayTypes type :
             {OverlayTypes::TutorialHandOverlayUI, OverlayTypes::MiniGameDescriptionOverlayUI,
              OverlayTypes::KeySlotsRect3DOverlayUI, OverlayTypes::Floating3DRewardedKeyOverlayUI}) {
            engine::GameObject& go = engine::GameObject::Create(OverlayName(type), &uiRoot.transform());
            go.SetActive(false);
            auto& overlay = go.AddComponent<FakeOverlay>();
            overlay.SetOverlayType(type);
            overlay.trace = trace;
        }

        // The callback gives the mini-game its own sky, which is what a closing scene is expected
        // to bring back. The mini-game writes to a separate trace, keeping its hooks out of the
        // overlay entries.
        MiniGameSystemManager& host = BuildMiniGameSystem(
            nullptr, {test::FakeListed("Toilet", MiniGameTypes::ToiletCleaning, std::make_shared<Trace>(),
                                       [this](test::FakeMiniGame& m) { m.SetCustomSkyBox(miniGameSky); })});
        // The order and the level record must name the same level id, and the record's type must
        // match the listed mini-game, for the start-up to reach that mini-game.
        GameConfig::SetLevelOrder({LevelIDs::Ea});
        LevelData level(MiniGameTypes::ToiletCleaning, 0);
        level._levelID = LevelIDs::Ea;
        auto& levels = engine::GameObject::Create("Levels").AddComponent<LevelManager>();
        levels.SetLevels({level});

        // Start-up as the main scene does it, with the managers these tests need.
        engine::GameObject& gameObject = engine::GameObject::Create("Game");
        // Kept inactive while the three managers are assigned; activating it afterwards starts the
        // game with those references in place.
        gameObject.SetActive(false);
        auto& game = gameObject.AddComponent<GameManager>();
        game.SetUIManager(engine::Ref<UIManager>(uiManager));
        game.SetMiniGameSystemManager(engine::Ref<MiniGameSystemManager>(host));
        game.SetLevelManager(engine::Ref<LevelManager>(levels));
        gameObject.SetActive(true);
    }

    // These names become the object names and so the first half of the trace entries; changing one
    // means changing the expected traces as well.
    static std::string OverlayName(OverlayTypes type) {
        switch (type) {
            case OverlayTypes::TutorialHandOverlayUI:
                return "Hand";
            case OverlayTypes::MiniGameDescriptionOverlayUI:
                return "Description";
            case OverlayTypes::KeySlotsRect3DOverlayUI:
                return "KeySlots";
            case OverlayTypes::Floating3DRewardedKeyOverlayUI:
                return "KeyBalloon";
            default:
                return "Other";
        }
    }

    engine::test::TestWorld world;
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    // The two skies are separate materials, so comparing the pointers tells whose lighting is in
    // force.
    std::shared_ptr<engine::Material> miniGameSky =
        std::make_shared<engine::Material>(engine::ShaderKind::Skybox, "toilet");
    std::shared_ptr<engine::Material> sceneSky =
        std::make_shared<engine::Material>(engine::ShaderKind::Skybox, "meta");
    // A plain pointer to a component on the UI object, set in the constructor and not owned here.
    UIManager* uiManager = nullptr;
};

// One fixture serves the three scene kinds in turn, so each pass has to leave the overlays and the
// mini-game's sky as it found them.
TEST_F(MetaSceneOverMiniGame, OpenOverlaysCloseInOrderAndComeBackWithTheMiniGamesLighting) {
    // Without a running mini-game there would be no lighting to return to, so the test stops here
    // if start-up did not produce one.
    ASSERT_TRUE(MiniGameSystemManager::CurrentMiniGameManager);
    for (const MetaScene& kind : MetaScenes()) {
        SCOPED_TRACE(kind.name);
        // The key balloon opened before the hand; the host still closes the hand first.
        uiManager->OpenOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
        uiManager->OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
        engine::GameObject& sceneObject = engine::GameObject::Create(kind.name);
        // The sky is set before the scene is announced, because the announcement is what makes the
        // host apply it.
        kind.make(sceneObject).SetCustomSkyBox(sceneSky);

        // Drops the entries of the two openings above, leaving just what the host does in response
        // to the scene.
        trace->clear();
        kind.open(sceneObject);
        // The description and key-slot overlays were not open, so they leave no entry.
        EXPECT_EQ(*trace, (Trace{"Hand:close", "KeyBalloon:close"}));
        EXPECT_EQ(engine::RenderSettings::Skybox(), sceneSky);

        trace->clear();
        kind.close();
        // Two overlays were closed but one returns: the host reopens the hand itself.
        EXPECT_EQ(*trace, (Trace{"Hand:open"})) << "the key balloon comes back only through the keys manager";
        EXPECT_FALSE(uiManager->IsOverlayOpen(OverlayTypes::Floating3DRewardedKeyOverlayUI));
        EXPECT_EQ(engine::RenderSettings::Skybox(), miniGameSky);

        // The host has just reopened the hand. It is closed, and the scene destroyed at once, so
        // the next kind starts from the same state.
        uiManager->CloseOverlay(OverlayTypes::TutorialHandOverlayUI);
        engine::Object::DestroyImmediate(sceneObject);
    }
}

// The counterpart of the test above: with no mini-game to take the lighting back from, closing the
// scene leaves its sky in place.
TEST_F(MetaSceneOverMiniGame, WithoutARunningMiniGameTheSceneKeepsItsLightingAfterItCloses) {
    MiniGameSystemManager::CurrentMiniGameManager->FinishMiniGame(true, {});
    // 0.6 seconds is just over the half second the host waits before it removes a finished
    // mini-game, so the current reference should be empty on the next line.
    world.StepSeconds(0.6);
    ASSERT_FALSE(MiniGameSystemManager::CurrentMiniGameManager);

    engine::GameObject& shopObject = engine::GameObject::Create("Shop");
    shopObject.AddComponent<ShopMetaMinigame>().SetCustomSkyBox(sceneSky);
    ShopMetaManager::ShopOpened.Raise(
        engine::Ref<ShopMetaMinigame>(shopObject.GetComponent<ShopMetaMinigame>()));
    // The shop object still exists here, so the check concerns the closing event and not the
    // destruction of the scene.
    ShopMetaManager::ShopClosed.Raise();
    EXPECT_EQ(engine::RenderSettings::Skybox(), sceneSky);
}

}  // namespace
}  // namespace game
