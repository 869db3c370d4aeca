#include "services/root/Qarvel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "services/ads/AdLayer.h"
#include "services/ads/QV_AdUtility.h"
#include "services/analytics/offline/AnalyticManager.h"
#include "services/analytics/production/AnalyticManager.h"
#include "services/attribution/offline/AppTrackingManager.h"
#include "services/attribution/production/AppTrackingManager.h"
#include "services/consent/ConsentFlow.h"
#include "services/consent/StoredConsent.h"
#include "services/consent/offline/GDPRManager.h"
#include "services/consent/production/GDPRManager.h"
#include "services/crash/offline/CrashReportManager.h"
#include "services/crash/production/CrashReportManager.h"
#include "services/deeplinks/DeepLinkManager.h"
#include "services/deeplinks/PixelWebView.h"
#include "services/root/QarvelLogger.h"
#include "services/root/QarvelSettings.h"
#include "services/root/SessionCounter.h"
#include "services/social/offline/RatingSystem.h"
#include "services/social/offline/SocialPlatformManager.h"
#include "services/social/production/RatingSystem.h"
#include "services/social/production/SocialPlatformManager.h"

namespace Vantora::Qarvel {

namespace {

// The slot's implementation, made at first use: the offline or the device one.
template <class Interface, class Offline, class Device, class... Args>
Interface& Slot(engine::StaticValue<std::shared_ptr<Interface>>& slot, const Args&... args) {
    if (!slot.Get()) {
        if (Qarvel::UseOfflineServices())
            slot = std::make_shared<Offline>(args...);
        else
            slot = std::make_shared<Device>(args...);
    }
    return *slot.Get();
}

::Vantora::Qarvel::RatingSystemConfig RootRatingConfig() {
    engine::Ref<Qarvel> root = Qarvel::Instance();
    return root ? root->RatingSystemConfig : ::Vantora::Qarvel::RatingSystemConfig{};
}

// The built-in scene data of the root: one local unit per ad list and local attribution tokens.
void FillSceneData(Qarvel& root) {
    using AdInfo = ::Vantora::Qarvel::MoPubAdManagerConfig::AdInfo;
    auto& ads = root.AndroidMoPubAdManagerConfig;
    ads.InterstitialAdUnits = {AdInfo("Interstitial", "local-interstitial")};
    ads.RewardedAdUnits = {AdInfo("Rewarded", "local-rewarded")};
    ads.RichMediaAdUnits = {AdInfo("RichMedia", "local-rich-media")};
    ads.BannerAdUnits = {AdInfo("Banner", "local-banner")};
    root.IOSMoPubAdManagerConfig = ads;

    auto& tracking = root.AppTrackingManagerConfig;
    tracking.appToken = "local-app";
    tracking.interstitialEventId = "int_shown";
    tracking.interstitialOppEventId = "int_opp";
    tracking.rewardedEventId = "rew_shown";
    tracking.rewardedOppEventId = "rew_opp";
    tracking.ucsId = "consent";

    auto& goals = root.QV_AppTrackingConfig;
    goals.AdGoal1ID = "ad_goal_1";
    goals.AdGoal2ID = "ad_goal_2";
    goals.AdGoal3ID = "ad_goal_3";
    goals.RemoteConfigToken = "rc_applied";

    root.coroutineRunnerPrefab =
        engine::Prefab("CoroutineRunner", [](engine::GameObject& go) { go.AddComponent<CoroutineRunner>(); });
}

}  // namespace

Qarvel::Qarvel() = default;
Qarvel::~Qarvel() = default;

Qarvel& Qarvel::CreateServicesRoot(const ServicesRootOptions& options) {
    if (options.useOfflineServices) _useOfflineOverride = options.useOfflineServices;
    if (Qarvel* live = _instance.Get()) return *live;
    Qarvel* root = nullptr;
    {
        engine::World::WakeBatch batch;
        engine::GameObject& container = engine::GameObject::Create("QarvelServices");
        engine::GameObject& object = engine::GameObject::Create("Qarvel", &container.transform());
        root = &object.AddComponent<Qarvel>();
        FillSceneData(*root);
    }
    return *root;
}

bool Qarvel::UseOfflineServices() {
    if (_useOfflineOverride.Get()) return *_useOfflineOverride.Get();
    return QarvelSettings::GetBool("UseOfflineServices", false);
}

IAnalyticManager& Qarvel::AnalyticManager() {
    return Slot<IAnalyticManager, Development::AnalyticManager, Production::AnalyticManager>(
        _analyticManager);
}

IAppTrackingManager& Qarvel::AppTrackingManager() {
    return Slot<IAppTrackingManager, Development::AppTrackingManager, Production::AppTrackingManager>(
        _appTrackingManager);
}

ICrashReportManager& Qarvel::CrashReportManager() {
    return Slot<ICrashReportManager, Development::CrashReportManager, Production::CrashReportManager>(
        _crashReportManager);
}

ISocialPlatformManager& Qarvel::SocialPlatformManager() {
    return Slot<ISocialPlatformManager, Development::SocialPlatformManager,
                Production::SocialPlatformManager>(_socialPlatformManager);
}

IGDPRManager& Qarvel::GDPRManager() {
    return Slot<IGDPRManager, Development::GDPRManager, Production::GDPRManager>(_gdprManager);
}

IRatingSystem& Qarvel::RatingSystem() {
    return Slot<IRatingSystem, Development::RatingSystem, Production::RatingSystem>(_ratingSystem,
                                                                                    RootRatingConfig());
}

const std::shared_ptr<IAdManager>& Qarvel::AdManager() {
    return QV_AdUtility::AdManager();
}

void Qarvel::InstallAnalyticManager(std::shared_ptr<IAnalyticManager> manager) {
    _analyticManager = std::move(manager);
}

void Qarvel::InstallAppTrackingManager(std::shared_ptr<IAppTrackingManager> manager) {
    _appTrackingManager = std::move(manager);
}

void Qarvel::InstallCrashReportManager(std::shared_ptr<ICrashReportManager> manager) {
    _crashReportManager = std::move(manager);
}

void Qarvel::InstallSocialPlatformManager(std::shared_ptr<ISocialPlatformManager> manager) {
    _socialPlatformManager = std::move(manager);
}

void Qarvel::InstallGDPRManager(std::shared_ptr<IGDPRManager> manager) {
    _gdprManager = std::move(manager);
}

void Qarvel::InstallRatingSystem(std::shared_ptr<IRatingSystem> ratingSystem) {
    _ratingSystem = std::move(ratingSystem);
}

bool Qarvel::CanCollectPersonalInfo() {
    return GDPRManager().CanCollectPersonalInfo();
}

engine::Ref<CoroutineRunner> Qarvel::MopubRoutineRunner() {
    Qarvel* live = _instance.Get();
    return live ? live->_mopubRoutineRunner : engine::Ref<CoroutineRunner>();
}

std::shared_ptr<QV::Scripts::EditorRetrievedData> Qarvel::EditorRetrievedDataAsset() const {
    return _editorRetrievedData ? _editorRetrievedData : std::make_shared<QV::Scripts::EditorRetrievedData>();
}

void Qarvel::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::Transform* parent = transform().Parent();
    engine::World::Current().DontDestroyOnLoad(parent ? parent->gameObject() : gameObject());
    gameObject().SetName("Qarvel");
    MoPubAdManagerConfig = AndroidMoPubAdManagerConfig;

    engine::Ref<CoroutineRunner>* runners[] = {&_crosspromoRoutineRunner, &_iapStoreRoutineRunner,
                                               &_mopubRoutineRunner};
    for (engine::Ref<CoroutineRunner>* runner : runners) {
        engine::GameObject* copy = nullptr;
        if (coroutineRunnerPrefab) {
            copy = &engine::Instantiate(coroutineRunnerPrefab, &transform());
        } else {
            engine::log::Warn("Qarvel -> no task-host template is set; a plain task host is made");
            copy = &engine::GameObject::Create("CoroutineRunner", &transform());
        }
        CoroutineRunner* host = copy->GetComponent<CoroutineRunner>();
        if (!host) host = &copy->AddComponent<CoroutineRunner>();
        *runner = host;
    }

    InstallAdLayer(parent ? *parent : transform());
    RatingSystem();
    AnalyticManager().EnableAnalytics();
    AppTrackingManager().Initialize(AppTrackingManagerConfig);

    GDPRManager();  // makes the slot's service
    _consentFlow = std::make_unique<ConsentFlow>(
        _gdprManager.Get(),
        ConsentFlow::Hooks{
            .TrackUCS =
                [](bool canCollect) { ::Vantora::Qarvel::Qarvel::AppTrackingManager().TrackUCS(canCollect); },
            .SetConsentStatus =
                [](bool canCollect) {
                    ::Vantora::Qarvel::Qarvel::AnalyticManager().SetConsentStatus(canCollect);
                },
        });
    InstallAdManagerHook();

    SessionCounter::DayCountCalculation();
    SessionCounter::OnSessionCountChanged.Subscribe(*this, [this] { OnSessionChanged(); });

    if (_pixelWebView) _pixelWebView->Initialize();
    _deepLinkManager = std::make_unique<DeepLinkManager>();
}

void Qarvel::Start() {
    if (_instance.Get() != this) return;
    AnalyticManager().Initialize();
    SocialPlatformManager().Initialize(false);
    CrashReportManager().Initialize();
    SessionCounter::Start();
    _startUpSessionChange = false;
}

void Qarvel::InstallAdManagerHook() {
    _sdkInitialized.Reset();
    const std::shared_ptr<IAdManager>& ads = AdManager();
    if (!ads) return;
    _sdkInitialized = ads->OnSdkInitializedEvent().Subscribe([this](const std::string&) {
        if (_consentFlow) _consentFlow->OnAdSdkInitialized();
    });
}

bool Qarvel::InitializeRemoteConfig() {
    if (!_rCManager.Initialize) {
        QarvelLogger::LogError(
            "no remote-configuration module is set; the game runs on its built-in configuration");
        return false;
    }
    _rCManager.Initialize();
    return true;
}

void Qarvel::OnSessionChanged() {
    if (_startUpSessionChange) return;
    if (!_rCManager.InGameFetch) {
        QarvelLogger::Log("no remote-configuration module is set; the new session fetches nothing");
        return;
    }
    _rCManager.InGameFetch();
}

void Qarvel::OnApplicationPause(bool paused) {
    if (_instance.Get() != this) return;
    if (paused) SocialPlatformManager().SetIsLoggedin(SocialPlatformManager().IsAuthenticated());
    SessionCounter::OnApplicationPause(paused);
    AnalyticManager().OnApplicationPause(paused);
}

}  // namespace Vantora::Qarvel
