#pragma once
// What the event analytics backend's SDK offers the services layer: the asynchronous dependency
// check that must finish before any other call, events with typed parameters, user properties,
// the collection switch and the SDK's log level. The dependency check's continuation may run on
// any thread (normally a worker thread); the caller hands its result to the main thread itself.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vantora::Qarvel::Production {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view ToString(DependencyStatus status);

enum class FirebaseLogLevel { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Assert = 5 };

std::string_view ToString(FirebaseLogLevel level);

// One typed event parameter: text, double or 64-bit integer.
struct EventParameter {
    std::string name;
    std::variant<std::string, double, std::int64_t> value;
};

class IEventSdk {
public:
    virtual ~IEventSdk() = default;

    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual FirebaseLogLevel LogLevel() const = 0;
    virtual void SetLogLevel(FirebaseLogLevel level) = 0;
};

}  // namespace Vantora::Qarvel::Production
