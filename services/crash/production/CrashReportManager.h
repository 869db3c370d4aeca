#pragma once
// Crash reports over the crash-report service (sdk/ICrashReportSdk.h; the local stand-in unless
// one is given), which shares the event analytics backend's start-up (FirebaseManager).
//
// Initialize(): the first call subscribes to FirebaseManager::OnInitializeFinish; then a start-up
// that already ended is taken at once, one that has not begun is started, and one under way is
// waited for. IsInitialized() is true once it ended successfully. The other operations call the
// service at once, whether or not the start-up has finished. The start-up's result arrives on
// the main thread (FirebaseManager posts it there).

#include <memory>

#include "engine/core/Event.h"
#include "services/analytics/production/FirebaseManager.h"
#include "services/crash/ICrashReportManager.h"
#include "services/crash/sdk/ICrashReportSdk.h"

namespace Vantora::Qarvel::Production {

class CrashReportManager final : public ICrashReportManager {
public:
    explicit CrashReportManager(std::shared_ptr<ICrashReportSdk> sdk = nullptr);

    bool IsCrashReportCollectionEnabled() override { return _sdk->IsCollectionEnabled(); }
    void SetIsCrashReportCollectionEnabled(bool enabled) override { _sdk->SetCollectionEnabled(enabled); }
    void Initialize() override;
    void Log(const std::string& message) override { _sdk->Log(message); }
    void LogException(const std::exception& exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override {
        _sdk->SetCustomKey(key, value);
    }
    void SetUserId(const std::string& identifier) override { _sdk->SetUserId(identifier); }

    bool IsInitialized() const { return _initialized; }

private:
    void Handle_InitializeFinish(FirebaseInitializeStatus initStatus);

    std::shared_ptr<ICrashReportSdk> _sdk;
    engine::Subscription _initializeFinish;
    bool _initialized = false;
    bool initCalled = false;
};

}  // namespace Vantora::Qarvel::Production
