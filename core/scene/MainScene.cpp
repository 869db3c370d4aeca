/*
 * Assembles the whole main scene in one call. Lighting, managers, interface, level pool and
 * mini-game host are created first, and the GameManager then receives references to the managers
 * it runs. The pool is used twice: its kinds decide which mini-game prefabs the host gets, and its
 * records then move into the LevelManager. RegisterMainScene only stores the builder under the
 * scene's name, so nothing is built until that scene is loaded.
 */
#include "core/scene/MainScene.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/data/GameDataManager.h"
#include "core/game/AssetsManager.h"
#include "core/game/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/minigame/MiniGameCatalog.h"
#include "core/minigame/MiniGameHostBuilder.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/scene/LevelPool.h"
#include "core/screen/ResolutionOptimizer.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "meta/chestroom/ChestRoomBuilder.h"
#include "meta/keys/RewardedKeysManager.h"
#include "meta/saga/SagaMapBuilder.h"
#include "meta/saga/SagaMapManager.h"
#include "meta/shop/ShopMetaBuilder.h"
#include "ui/UIRootBuilder.h"
#include "ui/manager/UIManager.h"
#include "ui/rateus/RateUsManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

namespace {

using engine::Color;

// The lighting between mini-games: a soft gradient sky, a warm flat ambient, no fog and a
// directional sun from the upper front. The host captures it as the default lighting.
void BuildDefaultLighting() {
    auto sky = std::make_shared<engine::Material>(engine::ShaderKind::Skybox, "MainSky");
    sky->SetColor("_SkyColor", Color(0.50f, 0.72f, 0.96f));
    sky->SetColor("_HorizonColor", Color(0.90f, 0.95f, 1.0f));
    sky->SetColor("_GroundColor", Color(0.96f, 0.92f, 0.87f));
    engine::RenderSettings::SetSkybox(std::move(sky));
    engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Flat);
    engine::RenderSettings::SetAmbientLight(Color(0.50f, 0.47f, 0.44f));
    engine::RenderSettings::SetFog(false);

    engine::Build("Sun").Euler({50.0f, -30.0f, 0.0f}).With<engine::Light>([](engine::Light& light) {
        light.SetType(engine::LightType::Directional);
        light.SetColor(Color(1.0f, 0.96f, 0.90f));
        light.SetIntensity(1.0f);
        engine::RenderSettings::SetSun(engine::Ref<engine::Light>(light));
    });
}

// Adds a T to a new scene object on each call and doesn't look for an existing one, so a second
// call with the same type would make a second manager. The object holds the component; callers
// only keep the reference.
template <class T>
T& Manager(const char* name) {
    return engine::GameObject::Create(name).AddComponent<T>();
}

std::vector<MiniGameTemplate> TemplatePrefabs(const std::vector<LevelData>& pool) {
    std::vector<MiniGameTemplate> prefabs;
    // KindsOf lists each kind once, so three records of two kinds give two prefabs.
    for (MiniGameTypes kind : KindsOf(pool)) prefabs.push_back({kind, MiniGameCatalog::MakePrefab(kind)});
    return prefabs;
}

}  // namespace

GameManager& BuildMainScene() {
    // Declared before anything is built, so it is destroyed last, when the function returns. Until
    // then no component wakes, which lets the code below create objects and connect them in
    // separate steps.
    engine::World::WakeBatch batch;

    // The lighting has to be in place before the host captures it as the default to restore.
    BuildDefaultLighting();
    auto& assets = Manager<AssetsManager>("AssetsManager");
    auto& rewardedObjects = Manager<RewardedObjectManager>("RewardedObjectManager");
    auto& gameData = Manager<GameDataManager>("GameDataManager");
    UIManager& ui = BuildUIRoot();

    std::vector<LevelData> pool = MakeDefaultLevelPool();
    // The prefabs are made from the same pool that LevelManager gets below, so the host has a
    // template for every kind those levels play.
    MiniGameSystemManager& host = BuildMiniGameSystem(nullptr, TemplatePrefabs(pool));
    host.SetSagaMap(engine::Ref<SagaMapManager>(BuildSagaMap(nullptr)));
    auto& keys = Manager<RewardedKeysManager>("RewardedKeysManager");
    keys.SetChestRoom(engine::Ref<ChestOpeningMetaMiniGameManager>(BuildChestRoom()));
    auto& tutorial = Manager<TutorialManager>("TutorialManager");
    // The shop is given the buttons component found under the interface root, so BuildUIRoot has
    // to run before this.
    auto& shop = BuildShopMeta(ui.gameObject().GetComponentInChildren<ShopMetaButtonsController>(true));
    auto& levels = Manager<LevelManager>("LevelManager");
    // The pool is moved away here; it must not be read after this line.
    levels.SetLevels(std::move(pool));
    auto& rateUs = Manager<RateUsManager>("RateUsManager");
    // The reference isn't kept: this component is driven by the static level events, and
    // GameManager is not given it.
    Manager<ResolutionOptimizer>("ResolutionOptimizer");

    // The setters below still run inside the wake batch, so GameManager's wake step, which starts
    // the saved level, finds its references set. A manager it needs must be connected before the
    // return.
    auto& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    game.SetAssetsManager(assets);
    game.SetGameDataManager(gameData);
    game.SetLevelManager(levels);
    game.SetUIManager(ui);
    game.SetMiniGameSystemManager(host);
    game.SetRewardedKeysManager(keys);
    game.SetRateUsManager(rateUs);
    game.SetTutorialManager(tutorial);
    game.SetShopMetaManager(shop);
    game.SetRewardedObjectManager(rewardedObjects);
    return game;
}

void RegisterMainScene(engine::World& world) {
    world.RegisterScene(kMainSceneName, [] { BuildMainScene(); });
}

}  // namespace game
