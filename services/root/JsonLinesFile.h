#pragma once
// The local stand-ins of the outside services (analytics backends, attribution) keep what a real
// backend would have received as JSON lines: one file per backend in the data directory, one
// JSON object per line, each line flushed as it is written, so the file is complete up to the
// last call even when the process is killed, and anyone can read it with a text tool.
//
// Every line the stand-ins write has a "timestamp" (UTC, ISO 8601 with milliseconds) and a
// "type" ("event", "userProperty", ...); the other members depend on the backend and keep the
// order the backend received them in (ordered_json), parameters included.
//
// JsonLinesFile resolves "<engine::PlayerPrefs::DataPath()>/<file name>" at its first write, so a
// stand-in made before the store is opened still writes into the right directory. A data path
// that is not set yet drops the line (logged once; a later line tries again); a file that cannot
// be opened or written is logged and its lines are dropped from then on (the game goes on). Text that is not
// valid UTF-8 is written with replacement characters rather than failing the line. Main thread only.
//
// ReadJsonLines() is the matching reader for tests and tools: every line that parses as a JSON
// value, in file order; a missing file reads as empty, a malformed line is skipped with an error.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vantora::Qarvel {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string fileName) : _fileName(std::move(fileName)) {}
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    const std::string& FileName() const { return _fileName; }

    // Adds "timestamp" in front of `line`'s members, appends it and flushes. False when the line
    // could not be written.
    bool Append(nlohmann::ordered_json line);

private:
    bool Open();

    std::string _fileName;
    std::filesystem::path _path;
    std::ofstream _out;
    bool _failed = false;
    bool _warnedNoDataPath = false;
};

// The current UTC time as "2024-05-01T12:34:56.789Z".
std::string UtcTimestamp();

// Every JSON line of the file, in order.
std::vector<nlohmann::ordered_json> ReadJsonLines(const std::filesystem::path& file);

}  // namespace Vantora::Qarvel
