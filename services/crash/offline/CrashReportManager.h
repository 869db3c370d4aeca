#pragma once
// The offline crash reports: accepts every call and reports nothing anywhere; only the
// collection switch is kept (on at first).

#include "services/crash/ICrashReportManager.h"

namespace Vantora::Qarvel::Development {

class CrashReportManager final : public ICrashReportManager {
public:
    bool IsCrashReportCollectionEnabled() override { return isCrashReportCollectionEnabled; }
    void SetIsCrashReportCollectionEnabled(bool enabled) override {
        isCrashReportCollectionEnabled = enabled;
    }
    void Initialize() override {}
    void Log(const std::string&) override {}
    void LogException(const std::exception&) override {}
    void SetCustomKey(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}

private:
    bool isCrashReportCollectionEnabled = true;
};

}  // namespace Vantora::Qarvel::Development
