#pragma once
// The boot scene, the first scene of the application, built by code:
//
//   QarvelServices           container that survives scene loads (kept by the root's wake)
//     Qarvel                 the services root (execution order -1000: wakes first) with its
//                            built-in scene data (services/root/Qarvel.h) and three task hosts
//     RCManager              the remote-configuration manager (remoteconfig/); its tasks run on
//                            itself, so it lives in the container too
//     PixelWebView           the marketing pixel; it destroys its own object when done, so it is
//                            never the root's object
//   QarvelInitializer        starts the remote configuration and loads the main scene after the
//                            first fetch (services/boot/QarvelInitializer.h)
//
// The whole scene is built in one wake batch, so the components wake by execution order: the
// root first (its wake: attribution, consent, sessions, the pixel, deep links), then the
// remote-configuration manager (default order), then the initializer (order 100), which starts
// the module: the cached or built-in configuration is applied and the first fetch sent, under
// the start-up deadline. The root's start step (analytics, game services, crash reports, the
// first session) runs at the first frame. When the first fetch ends the main scene replaces the
// boot scene; the container and the initializer stay.
//
// Wiring done here because the root sits below the remote-configuration module in the library
// graph: the root's RemoteConfigModule calls the manager (Initialize with an empty attribute
// record, InGameFetch), and the manager's FetchingCompleted reaches the initializer (bound to
// it, so a destroyed initializer is never called).
//
// RegisterBootScene registers the boot scene and, unless it is registered already, the main
// scene (core/scene/MainScene.h) under the name the initializer loads.

#include <optional>
#include <string>

#include "engine/core/World.h"

namespace Vantora::Qarvel {

inline constexpr const char* kBootSceneName = "Boot";

struct BootSceneOptions {
    std::string mainSceneName = "Main";
    // Overrides the setting "UseOfflineServices" (see ServicesRootOptions).
    std::optional<bool> useOfflineServices;
};

// Builds the boot scene in the active scene of the current world.
void BuildBootScene(const BootSceneOptions& options = {});

// Registers the boot scene under kBootSceneName (and the main scene, see above).
void RegisterBootScene(engine::World& world, const BootSceneOptions& options = {});

}  // namespace Vantora::Qarvel
