#pragma once
// What the crash-report service offers: its collection switch, breadcrumb log, non-fatal
// exception reports, custom keys and the user id of later reports. It shares the event analytics
// backend's start-up (FirebaseManager) but its calls work whether or not that has finished.

#include <string>

namespace Vantora::Qarvel::Production {

class ICrashReportSdk {
public:
    virtual ~ICrashReportSdk() = default;

    virtual bool IsCollectionEnabled() const = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void LogException(const std::string& type, const std::string& message) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
};

}  // namespace Vantora::Qarvel::Production
