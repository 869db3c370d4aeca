#pragma once
// The services root: one component (on a child object "Qarvel" of a container that survives
// scene loads) and the static registry through which everything reaches the services.
//
// Setting up (app and test fixtures): Qarvel::CreateServicesRoot() builds the container
// "QarvelServices" with its child "Qarvel", fills the root's configuration fields with the
// built-in scene data (local ad units and attribution tokens, see Qarvel.cpp), and wakes it. The
// boot scene (services/boot/BootScene.h) builds the root the same way inside its own scene load
// and adds the remote-configuration manager, the marketing pixel and the initializer.
//
// Registry (static; per world, reset with it). Each service is one implementation, created at
// first use and then kept:
//   AnalyticManager()        IAnalyticManager        services/analytics/
//   AppTrackingManager()     IAppTrackingManager     services/attribution/
//   CrashReportManager()     ICrashReportManager     services/crash/
//   SocialPlatformManager()  ISocialPlatformManager  services/social/
//   GDPRManager()            IGDPRManager            services/consent/
//   RatingSystem()           IRatingSystem           services/social/ (made with RatingSystemConfig
//                                                    when the root wakes)
//   AdManager()              IAdManager              services/ads/: the ad layer installed in
//                                                    QV_AdUtility, with its utility manager, when
//                                                    the root wakes (InstallAdLayer, AdLayer.h)
// Which implementations are made is the setting "UseOfflineServices" (QarvelSettings, default
// false): the device ones (Production), whose backends are local stand-ins that write JSON lines
// into the data directory, or the offline ones (Development), which only record. Tests install
// their own before first use (InstallAnalyticManager, ...) or choose with
// CreateServicesRoot({.useOfflineServices = true}).
//
// The start-up order (the boot scene, services/boot/, wakes the root first: order -1000):
//   registry  each service is made at its first use, in the order the wake below uses them.
//   wake   1. a second root destroys its own object and stops;
//          2. becomes Instance(), keeps its container across scene loads, names its object
//             "Qarvel"; 3. makes the Android ad-unit configuration the active one
//             (MoPubAdManagerConfig); 4. makes its three task hosts from coroutineRunnerPrefab
//             (only the mediation one is read: MopubRoutineRunner());
//          5. installs the ad layer (InstallAdLayer), makes the rating system with
//             RatingSystemConfig, enables analytics (see below);
//          6. starts attribution with AppTrackingManagerConfig;
//          7. wires consent: a ConsentFlow (services/consent/ConsentFlow.h) over the consent
//             service, whose answers go to attribution (TrackUCS) and analytics;
//          8. wires the ad layer's SDK start-up report (OnSdkInitializedEvent) to that flow,
//             which shows the consent dialog when the SDK asks for it (an ad layer installed
//             later than this step is wired when it is installed through InstallAdManagerHook);
//          9. SessionCounter::DayCountCalculation(); 10. listens to SessionCounter's changes;
//         11. starts the marketing pixel (_pixelWebView, when set);
//         12. makes the DeepLinkManager, which takes the launch link or waits for one.
//   (the boot scene's QarvelInitializer then calls InitializeRemoteConfig())
//   start  1. initialises analytics; 2. game services: Initialize(false), which signs in by
//          itself when a sign-in is remembered (no second Authenticate: two would race);
//          3. crash reports; 4. SessionCounter::Start() counts the run's first session (its
//          change starts no fetch: the remote configuration's start-up fetch covers it);
//          5. from now on every new session starts an in-game fetch (OnSessionChanged).
//   pause  OnApplicationPause(paused): on a pause remembers the sign-in for the next launch,
//          then tells SessionCounter and analytics. The engine has no background notification
//          of its own: the application calls this from its window's focus and minimise
//          events, tests call it directly.
// Analytics is enabled in the wake, before its start-up, so calls made while the services start
// (the attribution's user properties, the first value milestone, the game's first events) are
// held until the backends are up instead of being dropped.
//
// The remote-configuration module lives above the services layer (remoteconfig/, which
// depends on it), so the root reaches it through RemoteConfigModule, which the boot scene
// fills: Initialize() starts it with an empty attribute record, InGameFetch() fetches again.
// Without one the root logs what it skips.
//
// The backends' files, for tests and tools (read with ReadJsonLines, JsonLinesFile.h), in
// engine::PlayerPrefs::DataPath():
//   analytics_design_events.jsonl, analytics_events.jsonl, analytics_app_events.jsonl
//   (services/analytics/sdk/LocalAnalyticsSdks.h), attribution_events.jsonl
//   (services/attribution/sdk/LocalAttributionSdk.h).
//
// Fields set by scene code before the root wakes: the configuration assets below and
// coroutineRunnerPrefab; _editorRetrievedData may stay empty. Main thread only.

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "services/ads/records/AdditionalNetworkConfig.h"
#include "services/ads/records/MoPubAdManagerConfig.h"
#include "services/attribution/AppTrackingManagerConfig.h"
#include "services/attribution/QV_AppTrackingConfig.h"
#include "services/crosspromo/CrossPromotionConfig.h"
#include "services/root/CoroutineRunner.h"
#include "services/root/EditorRetrievedData.h"
#include "services/social/RatingSystemConfig.h"

namespace Vantora::Qarvel {

class IAdManager;
class IAnalyticManager;
class IAppTrackingManager;
class ICrashReportManager;
class IGDPRManager;
class IRatingSystem;
class ISocialPlatformManager;
class IAPStoreCatalog;
class PixelWebView;
class ConsentFlow;
class DeepLinkManager;

// The remote-configuration module as the root drives it (filled by the boot scene).
struct RemoteConfigModule {
    std::function<void()> Initialize;
    std::function<void()> InGameFetch;
};

struct ServicesRootOptions {
    // Overrides the setting "UseOfflineServices" for this world (for the services not made yet).
    std::optional<bool> useOfflineServices;
};

class Qarvel final : public engine::Component {
public:
    static constexpr int ExecutionOrder = -1000;

    Qarvel();
    ~Qarvel() override;

    // Builds and wakes the services root (see above); returns it, or the live root if there
    // already is one (a second call makes no second root).
    static Qarvel& CreateServicesRoot(const ServicesRootOptions& options = {});

    static engine::Ref<Qarvel> Instance() { return _instance; }

    // The registry.
    static IAnalyticManager& AnalyticManager();
    static IAppTrackingManager& AppTrackingManager();
    static ICrashReportManager& CrashReportManager();
    static ISocialPlatformManager& SocialPlatformManager();
    static IGDPRManager& GDPRManager();
    static IRatingSystem& RatingSystem();
    static const std::shared_ptr<IAdManager>& AdManager();
    // Test seams: use this implementation from now on (call before the root starts it).
    static void InstallAnalyticManager(std::shared_ptr<IAnalyticManager> manager);
    static void InstallAppTrackingManager(std::shared_ptr<IAppTrackingManager> manager);
    static void InstallCrashReportManager(std::shared_ptr<ICrashReportManager> manager);
    static void InstallSocialPlatformManager(std::shared_ptr<ISocialPlatformManager> manager);
    static void InstallGDPRManager(std::shared_ptr<IGDPRManager> manager);
    static void InstallRatingSystem(std::shared_ptr<IRatingSystem> ratingSystem);
    // Whether the registry makes the offline implementations.
    static bool UseOfflineServices();
    // Whether personal information may be collected: the consent service's answer.
    static bool CanCollectPersonalInfo();

    // The active ad-unit configuration (a copy of AndroidMoPubAdManagerConfig from the wake on).
    static inline engine::StaticValue<::Vantora::Qarvel::MoPubAdManagerConfig> MoPubAdManagerConfig{};

    // Raised by AppStoreClosed(), the entry for the platform's "store closed" message.
    static inline engine::StaticEvent<> AppStoreClosedEvent;
    void AppStoreClosed() { AppStoreClosedEvent.Raise(); }

    // Start-up: starts the remote-configuration module (RemoteConfigModule::Initialize); called
    // once, by the boot scene's QarvelInitializer. False (logged) when there is no module.
    bool InitializeRemoteConfig();
    // SessionCounter's change: an in-game fetch, except for the run's first session.
    void OnSessionChanged();
    // The application goes to (true) or comes back from (false) the background.
    void OnApplicationPause(bool paused);
    // Wires the installed ad layer's SDK start-up report to the consent flow (wake step 8);
    // call again after installing an ad layer later than the wake.
    void InstallAdManagerHook();

    // The mediation task host of the live root (empty without one).
    static engine::Ref<CoroutineRunner> MopubRoutineRunner();

    // The build-number asset, or a new default one (build number -1) each time when none is set.
    std::shared_ptr<QV::Scripts::EditorRetrievedData> EditorRetrievedDataAsset() const;

    // Scene-set fields.
    ::Vantora::Qarvel::MoPubAdManagerConfig AndroidMoPubAdManagerConfig;
    ::Vantora::Qarvel::MoPubAdManagerConfig IOSMoPubAdManagerConfig;  // held; not read
    ::Vantora::Qarvel::AdditionalNetworkConfig AdditionalNetworkConfig;
    ::Vantora::Qarvel::AppTrackingManagerConfig AppTrackingManagerConfig;
    ::Vantora::Qarvel::QV_AppTrackingConfig QV_AppTrackingConfig;
    ::Vantora::Qarvel::RatingSystemConfig RatingSystemConfig;
    std::shared_ptr<::Vantora::Qarvel::IAPStoreCatalog> IAPStoreCatalog;  // held; not read
    ::Vantora::Qarvel::CrossPromotionConfig CrossPromotionConfig;         // held; not read
    engine::Prefab coroutineRunnerPrefab;
    engine::Ref<PixelWebView> _pixelWebView;  // the marketing pixel's object, not the root's own
    std::shared_ptr<QV::Scripts::EditorRetrievedData> _editorRetrievedData;
    RemoteConfigModule _rCManager;  // set by the boot scene before the root wakes

protected:
    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<Qarvel> _instance;
    static inline engine::StaticValue<std::optional<bool>> _useOfflineOverride{};
    static inline engine::StaticValue<std::shared_ptr<IAnalyticManager>> _analyticManager{};
    static inline engine::StaticValue<std::shared_ptr<IAppTrackingManager>> _appTrackingManager{};
    static inline engine::StaticValue<std::shared_ptr<ICrashReportManager>> _crashReportManager{};
    static inline engine::StaticValue<std::shared_ptr<ISocialPlatformManager>> _socialPlatformManager{};
    static inline engine::StaticValue<std::shared_ptr<IGDPRManager>> _gdprManager{};
    static inline engine::StaticValue<std::shared_ptr<IRatingSystem>> _ratingSystem{};

    engine::Ref<CoroutineRunner> _crosspromoRoutineRunner;
    engine::Ref<CoroutineRunner> _iapStoreRoutineRunner;
    engine::Ref<CoroutineRunner> _mopubRoutineRunner;
    std::unique_ptr<ConsentFlow> _consentFlow;
    std::unique_ptr<DeepLinkManager> _deepLinkManager;
    engine::Subscription _sdkInitialized;
    bool _startUpSessionChange = true;
};

}  // namespace Vantora::Qarvel
