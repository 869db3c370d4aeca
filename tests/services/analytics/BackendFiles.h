#pragma once
// Reading what the local analytics and attribution backends received, for tests: the JSON lines
// of one backend file in the data directory, or only its "event" lines of one event name.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/PlayerPrefs.h"
#include "services/root/JsonLinesFile.h"

namespace Vantora::Qarvel::test {

inline std::vector<nlohmann::ordered_json> BackendLines(const std::string& fileName) {
    return ReadJsonLines(engine::PlayerPrefs::DataPath() / fileName);
}

// The lines of `type` (default "event"/"appEvent"/"designEvent" lines have an "event" member)
// whose "event" is `name`.
inline std::vector<nlohmann::ordered_json> BackendEvents(const std::string& fileName,
                                                         const std::string& name) {
    std::vector<nlohmann::ordered_json> out;
    for (auto& line : BackendLines(fileName))
        if (line.contains("event") && line["event"] == name) out.push_back(std::move(line));
    return out;
}

}  // namespace Vantora::Qarvel::test
