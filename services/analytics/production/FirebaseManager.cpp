/*
 * Runs the SDK's dependency check once per world and publishes the result: Initialize starts it,
 * and Finish records the outcome and tells the subscribers.
 */
#include "services/analytics/production/FirebaseManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "services/analytics/sdk/LocalAnalyticsSdks.h"

namespace Vantora::Qarvel::Production {

const std::shared_ptr<IEventSdk>& FirebaseManager::Sdk() {
    if (!_sdk.Get()) _sdk = std::make_shared<LocalEventSdk>();
    return _sdk.Get();
}

void FirebaseManager::UseSdk(std::shared_ptr<IEventSdk> sdk) {
    // An empty pointer makes the next Sdk() call create a new local one.
    _sdk = std::move(sdk);
}

void FirebaseManager::Initialize() {
    if (_initializeStatus.Get() != FirebaseInitializeStatus::None) return;
    // Set before the check starts, so a second caller returns above instead of starting another.
    _initializeStatus = FirebaseInitializeStatus::Initializing;
    // Fetched here, on the calling thread, and copied into the callback, which then need not look
    // up the current world from a worker thread.
    engine::MainThreadDispatcher::Poster poster = engine::World::Current().Dispatcher().GetPoster();
    Sdk()->CheckAndFixDependenciesAsync(
        [poster](DependencyStatus result) { poster.Post([result] { FirebaseManager::Finish(result); }); });
}

void FirebaseManager::Finish(DependencyStatus result) {
    // Ignores a repeated result, so subscribers are told once.
    if (_initializeStatus.Get() != FirebaseInitializeStatus::Initializing) return;
    if (result == DependencyStatus::Available) {
        _initializeStatus = FirebaseInitializeStatus::Initialized;
    } else {
        engine::log::Warn("FirebaseManager -> Could not resolve all Firebase dependencies: {}",
                          ToString(result));
        _initializeStatus = FirebaseInitializeStatus::InitializeError;
    }
    OnInitializeFinish.Raise(_initializeStatus.Get());
}

FirebaseLogLevel FirebaseManager::LogLevel() {
    return Sdk()->LogLevel();
}

void FirebaseManager::SetLogLevel(FirebaseLogLevel level) {
    Sdk()->SetLogLevel(level);
    Log("SetLogLevel -> " + std::string(ToString(level)));
}

}  // namespace Vantora::Qarvel::Production
