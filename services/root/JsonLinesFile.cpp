#include "services/root/JsonLinesFile.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace Vantora::Qarvel {

std::string UtcTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
}

bool JsonLinesFile::Open() {
    if (_out.is_open()) return true;
    if (_failed) return false;
    const std::filesystem::path& dataPath = engine::PlayerPrefs::DataPath();
    if (dataPath.empty()) {
        if (!_warnedNoDataPath)
            engine::log::Warn("Qarvel -> no data directory is open; lines for {} are dropped", _fileName);
        _warnedNoDataPath = true;
        return false;
    }
    _path = dataPath / _fileName;
    _out.open(_path, std::ios::out | std::ios::app | std::ios::binary);
    if (!_out.is_open()) {
        engine::log::Error("Qarvel -> cannot open {} for appending; its lines are dropped", _path.string());
        _failed = true;
        return false;
    }
    return true;
}

bool JsonLinesFile::Append(nlohmann::ordered_json line) {
    if (!Open()) return false;
    nlohmann::ordered_json stamped = nlohmann::ordered_json::object();
    stamped["timestamp"] = UtcTimestamp();
    for (auto& [key, value] : line.items()) stamped[key] = std::move(value);
    _out << stamped.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    _out.flush();
    if (!_out) {
        engine::log::Error("Qarvel -> writing {} failed; its lines are dropped", _path.string());
        _out.close();
        _failed = true;
        return false;
    }
    return true;
}

std::vector<nlohmann::ordered_json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file, std::ios::binary);
    if (!in) return lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (text.empty()) continue;
        auto value = nlohmann::ordered_json::parse(text, nullptr, false);
        if (value.is_discarded()) {
            engine::log::Error("{}:{}: not a JSON line; skipped", file.string(), number);
            continue;
        }
        lines.push_back(std::move(value));
    }
    return lines;
}

}  // namespace Vantora::Qarvel
