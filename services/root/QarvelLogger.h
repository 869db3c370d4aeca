#pragma once
// The services layer's log utility: every line of the services goes out in one of two shapes,
//
//     "Qarvel -> {message}"                  Log, LogFormat, LogError, LogErrorFormat
//     "Qarvel - {label} -> {message}"        the same operations with a label
//
// through engine::log. Each call writes one line.
//
// The *Format operations use composite formatting (CompositeFormat.h): "{0}", "{0,5}",
// "{0:F2}", "{1:0.0}", ... with a braced list of texts or numbers as the arguments
// (`LogFormat("{0} of {1}", {3, "units"})`). A format that does not fit its arguments is not an
// exception for the caller: the line is written with the raw format text and a warning names the
// fault.
//
// Levels: Log* write at the information level, the unlabelled LogError and LogErrorFormat at
// the error level, and the labelled LogError(label, message) and LogErrorFormat(label, ...) at
// the information level.

#include <string_view>

#include "services/root/CompositeFormat.h"

namespace Vantora::Qarvel {

class QarvelLogger {
public:
    QarvelLogger() = delete;

    static void Log(std::string_view message);
    static void LogFormat(std::string_view format, FormatArgs args);
    static void Log(std::string_view label, std::string_view message);
    static void LogFormat(std::string_view label, std::string_view format, FormatArgs args);

    static void LogError(std::string_view message);
    static void LogErrorFormat(std::string_view format, FormatArgs args);
    static void LogError(std::string_view label, std::string_view message);
    static void LogErrorFormat(std::string_view label, std::string_view format, FormatArgs args);
};

}  // namespace Vantora::Qarvel
