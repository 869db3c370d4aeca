/*
 * Fetches a configuration document from a URL or a file and holds the latest good one for the
 * running game. Whatever the source, an outcome ends in Complete, which parses the body, replaces
 * the configuration in use, writes the cache and raises FetchCompleted. Initialize fills the same
 * configuration from the cache beforehand.
 */
#include "remoteconfig/client/RemoteConfigService.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/root/QarvelSettings.h"

namespace OrvikConfig {

namespace {

std::filesystem::path CachePath() {
    return engine::PlayerPrefs::DataPath() / RemoteConfigService::CacheFileName;
}

bool IsUrl(const std::string& source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

}  // namespace

std::string RemoteConfigService::FetchSource() {
    if (_source->has_value()) return *_source.Get();
    return Vantora::Qarvel::QarvelSettings::GetString(SourceSettingKey, "");
}

void RemoteConfigService::Initialize() {
    if (_initialized) return;
    // Set before the cache is read, so the client counts as ready even when there is no usable
    // cache. It also keeps a later call from putting the cached configuration over a fetched one.
    _initialized = true;
    if (!engine::PlayerPrefs::IsOpen()) return;
    const auto text = engine::ReadFile(CachePath());
    if (!text) return;
    std::string error;
    if (auto cached = RuntimeConfig::Parse(*text, &error)) {
        _appConfig = std::move(*cached);
    } else {
        engine::log::Warn("Remote config cache {} ignored: {}", CacheFileName, error);
    }
}

void RemoteConfigService::FetchConfigs(const nlohmann::json& userAttributes,
                                       const nlohmann::json& appAttributes) {
    _requestCount = _requestCount + 1;
    const std::string source = FetchSource();
    auto& dispatcher = engine::World::Current().Dispatcher();
    if (source.empty()) {
        // Posted rather than called directly, so that listeners never run inside FetchConfigs,
        // while its caller is still setting up.
        dispatcher.Post([] { Complete(std::nullopt, "no remote configuration source"); });
        return;
    }
    if (!IsUrl(source)) {
        // The size is checked before reading, so an oversized file is never loaded. A missing file
        // sets sizeError; in both cases text stays empty and the fetch ends as Failed.
        std::error_code sizeError;
        const auto size = std::filesystem::file_size(source, sizeError);
        std::optional<std::string> text;
        if (!sizeError && size <= MaxReplyBytes) text = engine::ReadFile(source);
        dispatcher.Post(
            [text = std::move(text)] { Complete(text, "the configuration file cannot be read"); });
        return;
    }
    engine::net::HttpRequest request;
    request.url = source;
    request.method = engine::net::HttpRequest::Method::Post;
    request.headers = {"Content-Type: application/json"};
    request.body =
        nlohmann::json{{"userAttributes", userAttributes}, {"appAttributes", appAttributes}}.dump();
    request.timeoutSeconds = FetchTimeoutSeconds;
    request.maxResponseBytes = MaxReplyBytes;
    engine::net::SendAsync(std::move(request), [](engine::net::HttpResponse response) {
        if (response.ok) {
            Complete(std::move(response.body), "");
        } else {
            Complete(std::nullopt, response.error);
        }
    });
}

void RemoteConfigService::Complete(std::optional<std::string> body, const std::string& failure) {
    ConfigResponse response;
    // Failed is the starting point, and only a parsed body changes it. A failed fetch leaves
    // _appConfig and the cache as they were.
    response.status = ConfigRequestStatus::Failed;
    if (!body) {
        engine::log::Warn("Remote config fetch failed: {}", failure);
    } else {
        std::string error;
        if (auto config = RuntimeConfig::Parse(*body, &error)) {
            // Stored before the event is raised, so listeners can read the new configuration
            // through AppConfig. When fetches overlap, the last good reply to complete wins.
            _appConfig = std::move(*config);
            response.status = ConfigRequestStatus::Success;
            // The cache gets the re-serialised configuration, not the raw reply. A failed write
            // only logs: the status stays Success, since the configuration in memory is good.
            if (engine::PlayerPrefs::IsOpen() &&
                !engine::WriteFileAtomically(CachePath(), _appConfig->ToJson())) {
                engine::log::Warn("Remote config cache {} could not be written", CacheFileName);
            }
        } else {
            engine::log::Warn("Remote config fetch failed: the reply is not a configuration ({})", error);
        }
    }
    FetchCompleted.Raise(response);
}

}  // namespace OrvikConfig
