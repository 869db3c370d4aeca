#pragma once
// The crash-report service on this machine: what it would have received goes to the JSON lines
// file "crash_reports.jsonl" in the data directory (services/root/JsonLinesFile.h), one line per
// call, each with its "timestamp" and "type":
//
//   "log"                message
//   "exception"          exceptionType message      (a non-fatal report)
//   "customKey"          key value
//   "userId"             userId
//   "collectionEnabled"  enabled
//
// Collection is on by default. While it is off the service collects nothing: only the switch
// itself is written.

#include "services/crash/sdk/ICrashReportSdk.h"
#include "services/root/JsonLinesFile.h"

namespace Vantora::Qarvel::Production {

inline constexpr const char* CrashReportsFileName = "crash_reports.jsonl";

class LocalCrashReportSdk final : public ICrashReportSdk {
public:
    bool IsCollectionEnabled() const override { return _collectionEnabled; }
    void SetCollectionEnabled(bool enabled) override;
    void Log(const std::string& message) override;
    void LogException(const std::string& type, const std::string& message) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& identifier) override;

private:
    void Collect(nlohmann::ordered_json line);

    JsonLinesFile _file{CrashReportsFileName};
    bool _collectionEnabled = true;
};

}  // namespace Vantora::Qarvel::Production
