#pragma once
// The services layer's log utility: every line of the services goes out in one of two shapes,
//
//     "Qarvel -> {message}"                  Log, LogFormat, LogError, LogErrorFormat
//     "Qarvel - {label} -> {message}"        the same operations with a label
//
// through engine::log (Info for Log*, Error for LogError*). Each call writes one line.
//
// Formatting: the *Format operations use composite formatting, the placeholder style of the
// services' message templates: "{0}", "{1}", ... are replaced by the argument of that index, and
// "{{" / "}}" stand for literal braces. Arguments are given as a braced list of texts or numbers
// (`LogFormat("{0} of {1}", {3, "units"})`). A format that does not fit its arguments (an index
// past the end, an unclosed brace, anything other than digits between braces) is not an exception
// for the caller: the line is written with the raw format text and a warning names the fault.
//
// Choice: the labelled error operations write at the error level like the unlabelled ones. An
// error operation that logged at the information level would let real errors (a malformed
// line-item name, a missing event token) vanish under an error filter.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Vantora::Qarvel {

// One argument of a composite format, held as its text.
class FormatArg {
public:
    FormatArg(std::string_view text) : _text(text) {}
    FormatArg(const char* text) : _text(text ? text : "") {}
    FormatArg(const std::string& text) : _text(text) {}
    FormatArg(int value) : _text(std::to_string(value)) {}
    FormatArg(long value) : _text(std::to_string(value)) {}
    FormatArg(long long value) : _text(std::to_string(value)) {}
    FormatArg(unsigned value) : _text(std::to_string(value)) {}
    FormatArg(unsigned long value) : _text(std::to_string(value)) {}
    FormatArg(double value);
    FormatArg(bool value) : _text(value ? "True" : "False") {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

using FormatArgs = std::initializer_list<FormatArg>;

// Composite formatting of `format` with `args`. Returns false (and leaves `out` unspecified)
// when the format does not fit the arguments.
bool TryCompositeFormat(std::string_view format, FormatArgs args, std::string& out);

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
