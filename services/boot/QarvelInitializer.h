#pragma once
// The boot scene's last step: starts the remote configuration and, when its first fetch has
// ended, loads the main scene.
//
// Wake: asks the services root to start the remote-configuration module
// (Qarvel::InitializeRemoteConfig) and keeps its own object across scene loads. The module's
// end-of-fetch event is wired to OnFetchingCompleted by the boot scene (services/boot/
// BootScene.h) before anything wakes, so an end reported inside the start is not missed.
//
// OnFetchingCompleted(fresh): on its first call, whatever the flag (a fresh configuration, the
// retries spent, or the start-up deadline passed), loads the scene named _mainSceneName (a
// single-scene load at the end of the frame); later calls do nothing, so later fetches of the
// run (in-game ones, or a start-up reply after the deadline) never reload the main scene.
//
// The main scene is reached also when there is nothing to wait for: without a services root or
// without a remote-configuration module the wake logs an error and loads it at once.
//
// Scene-set field: _mainSceneName. Its execution order (100) puts its wake after every
// default-order component of the boot scene, so the remote-configuration manager has woken
// before it is started. Main thread only.

#include <string>

#include "engine/core/Component.h"

namespace QarvelModule::Scripts {

class QarvelInitializer final : public engine::Component {
public:
    static constexpr int ExecutionOrder = 100;

    void OnFetchingCompleted(bool fresh);
    bool MainSceneRequested() const { return _mainSceneRequested; }

    std::string _mainSceneName;

protected:
    void Awake() override;

private:
    void LoadMainScene();

    bool _mainSceneRequested = false;
};

}  // namespace QarvelModule::Scripts
