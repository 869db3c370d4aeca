#include "services/crash/sdk/LocalCrashReportSdk.h"

namespace Vantora::Qarvel::Production {

using nlohmann::ordered_json;

void LocalCrashReportSdk::SetCollectionEnabled(bool enabled) {
    _collectionEnabled = enabled;
    _file.Append({{"type", "collectionEnabled"}, {"enabled", enabled}});
}

void LocalCrashReportSdk::Collect(ordered_json line) {
    if (_collectionEnabled) _file.Append(std::move(line));
}

void LocalCrashReportSdk::Log(const std::string& message) {
    Collect({{"type", "log"}, {"message", message}});
}

void LocalCrashReportSdk::LogException(const std::string& type, const std::string& message) {
    Collect({{"type", "exception"}, {"exceptionType", type}, {"message", message}});
}

void LocalCrashReportSdk::SetCustomKey(const std::string& key, const std::string& value) {
    Collect({{"type", "customKey"}, {"key", key}, {"value", value}});
}

void LocalCrashReportSdk::SetUserId(const std::string& identifier) {
    Collect({{"type", "userId"}, {"userId", identifier}});
}

}  // namespace Vantora::Qarvel::Production
