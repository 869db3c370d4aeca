#pragma once
// Crash reports as the services layer offers them: the collection switch, breadcrumb lines,
// non-fatal exception reports, custom keys and the user id carried by later reports.
// Implementations: production/CrashReportManager.h and offline/CrashReportManager.h.
// Main thread only.

#include <exception>
#include <string>

namespace Vantora::Qarvel {

class ICrashReportManager {
public:
    virtual ~ICrashReportManager() = default;

    virtual bool IsCrashReportCollectionEnabled() = 0;
    virtual void SetIsCrashReportCollectionEnabled(bool enabled) = 0;
    virtual void Initialize() = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
};

}  // namespace Vantora::Qarvel
