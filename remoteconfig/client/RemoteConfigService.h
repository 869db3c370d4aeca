#pragma once
// The remote-configuration service client: our own stand-in for the platform's client. Static,
// per world, main thread only.
//
// Where a fetch goes (the fetch source), first match wins:
//   1. SetFetchSource(text), which the application calls with its command-line option;
//   2. the setting "RemoteConfigSource" (services/root/QarvelSettings.h);
//   3. none: every fetch reports Failed (at the start of the next frame, with no network wait),
//      so the game plays on the cached or built-in configuration.
// A source that starts with "http://" or "https://" is a URL; anything else is a file path.
//
// Fetch. FetchConfigs(user, app) sends the two attribute records as one JSON document
//     { "userAttributes": {}, "appAttributes": { "CurrentConfigID": "FirstTime", ... } }
// (each field under its own name): to a URL as an HTTP POST (engine/net, on a worker thread;
// TLS verified, a reply of at most 256 KiB, a 10-second time-out), or, for a file source, the
// file is read instead (the attributes go nowhere). The reply is a configuration document
// (remoteconfig/client/RuntimeConfig.h). FetchCompleted is raised on the main thread, at the
// start of a later frame, never inside FetchConfigs:
//   Success  the reply parsed: it becomes AppConfig() and is written to the cache;
//   Failed   no source, a network or HTTP error, a file that cannot be read, or a reply that is
//            not a configuration document (logged as a warning with the reason).
// Each fetch gets its own completion; fetches may overlap.
//
// Cache. The last successful reply is kept in "<data dir>/remote_config_cache.json" (written
// atomically). The client reads it when it initialises; until a fetch of the run succeeds,
// AppConfig() is that cached configuration, or an empty one (assignment id "") when there is
// none or it is unreadable (logged). Initialize() makes the client ready; IsInitialized() is the
// state the remote-configuration manager polls.
//
// Test seams: RequestCount() counts the fetches sent; FetchTimeoutSeconds can be shortened.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/WorldStatic.h"
#include "remoteconfig/client/RuntimeConfig.h"

namespace OrvikConfig {

enum class ConfigRequestStatus { None = 0, Failed = 1, Success = 2, Pending = 3 };
enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

struct ConfigResponse {
    ConfigRequestStatus status = ConfigRequestStatus::None;
    ConfigOrigin requestOrigin = ConfigOrigin::Remote;
};

class RemoteConfigService {
public:
    RemoteConfigService() = delete;

    static constexpr const char* SourceSettingKey = "RemoteConfigSource";
    static constexpr const char* CacheFileName = "remote_config_cache.json";
    static constexpr std::size_t MaxReplyBytes = 256 * 1024;

    static inline engine::StaticEvent<ConfigResponse> FetchCompleted;

    static void SetFetchSource(std::string source) {
        _source = std::optional<std::string>(std::move(source));
    }
    // The source in use: SetFetchSource's, else the setting's, else "".
    static std::string FetchSource();

    // Reads the cache and makes the client ready. Idempotent.
    static void Initialize();
    static bool IsInitialized() { return _initialized; }
    static const RuntimeConfig& AppConfig() { return _appConfig; }

    // `userAttributes` and `appAttributes` are JSON objects of the two records.
    static void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes);

    static int RequestCount() { return _requestCount; }
    static inline engine::StaticValue<double> FetchTimeoutSeconds{10.0};

private:
    static void Complete(std::optional<std::string> body, const std::string& failure);

    static inline engine::StaticValue<std::optional<std::string>> _source{};
    static inline engine::StaticValue<bool> _initialized{false};
    static inline engine::StaticValue<RuntimeConfig> _appConfig{};
    static inline engine::StaticValue<int> _requestCount{0};
};

}  // namespace OrvikConfig
