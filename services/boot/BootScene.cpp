/*
 * Builds the boot objects and joins the services root, the remote-configuration manager and the
 * initializer through callbacks. RegisterBootScene only stores a builder; the objects come into
 * being when the world runs it. In BuildBootScene the root comes first, because its parent decides
 * where the other objects hang, and AddRemoteConfig comes last, because it needs both the root and
 * the initializer.
 */
#include "services/boot/BootScene.h"

#include "core/scene/MainScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "remoteconfig/RCClientSetup.h"
#include "remoteconfig/RCManager.h"
#include "services/boot/QarvelInitializer.h"
#include "services/deeplinks/PixelWebView.h"
#include "services/root/Qarvel.h"

namespace Vantora::Qarvel {

namespace {

// The remote-configuration manager in the container, driven by the root, reporting to the
// initializer.
void AddRemoteConfig(engine::GameObject& container, Qarvel& root,
                     QarvelModule::Scripts::QarvelInitializer& initializer) {
    auto& manager = engine::GameObject::Create("RCManager", &container.transform())
                        .AddComponent<OrvikConfig::RCManager>();
    // The hooks keep Refs, which test false once their object is destroyed, so a late call does
    // nothing.
    engine::Ref<OrvikConfig::RCManager> rc(manager);
    root._rCManager.Initialize = [rc] {
        if (rc) rc->Initialize(OrvikConfig::RCClientSetup(OrvikConfig::RCClientSetup::AppAttributes{}));
    };
    root._rCManager.InGameFetch = [rc] {
        if (rc) rc->InGameFetch();
    };
    engine::Ref<QarvelModule::Scripts::QarvelInitializer> init(initializer);
    OrvikConfig::RCManager::FetchingCompleted.Subscribe(initializer, [init](bool fresh) {
        if (init) init->OnFetchingCompleted(fresh);
    });
}

}  // namespace

void BuildBootScene(const BootSceneOptions& options) {
    // Holds the wakes back until it goes out of scope, so the fields and hooks set below are in
    // place before an Awake reads them.
    engine::World::WakeBatch batch;
    Qarvel& root = Qarvel::CreateServicesRoot({.useOfflineServices = options.useOfflineServices});
    engine::Transform* parent = root.transform().Parent();
    engine::GameObject& container = parent ? parent->gameObject() : root.gameObject();

    root._pixelWebView =
        engine::GameObject::Create("PixelWebView", &container.transform()).AddComponent<PixelWebView>();

    auto& initializer = engine::GameObject::Create("QarvelInitializer")
                            .AddComponent<QarvelModule::Scripts::QarvelInitializer>();
    initializer._mainSceneName = options.mainSceneName;

    AddRemoteConfig(container, root, initializer);
}

void RegisterBootScene(engine::World& world, const BootSceneOptions& options) {
    // The lambda copies options, because it runs later, when the caller's object may be gone.
    world.RegisterScene(kBootSceneName, [options] { BuildBootScene(options); });
    // With a custom main scene name nothing is registered here, so that scene has to be registered
    // elsewhere.
    if (!world.HasScene(options.mainSceneName) && options.mainSceneName == game::kMainSceneName)
        game::RegisterMainScene(world);
}

}  // namespace Vantora::Qarvel
