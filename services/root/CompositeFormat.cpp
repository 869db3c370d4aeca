#include "services/root/CompositeFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace Vantora::Qarvel {

namespace {

std::string Shortest(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// `digits` (plain decimal digits) with ',' between groups of three.
std::string Grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// |value| with `decimals` decimals, split at the point. A value halfway between two results is
// rounded away from zero (2.25 with one decimal is 2.3), as the message templates' numbers are.
void Fixed(double value, int decimals, std::string& whole, std::string& fraction) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 20, std::fabs(value));
    const std::string text = buffer;
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, static_cast<std::size_t>(decimals));
    if (text[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(0, "1");
        else
            ++digits[i - 1];
    }
    whole = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    fraction = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
}

std::string Signed(bool negative, const std::string& body) {
    const bool zero = body.find_first_of("123456789") == std::string::npos;
    return negative && !zero ? "-" + body : body;
}

// The standard form `letter` with `precision` (none: the form's default); none when the letter
// names no form for this kind of number.
std::optional<std::string> Standard(char letter, std::optional<int> precision, bool integral, double value,
                                    long long integer, bool isUnsigned, unsigned long long uinteger) {
    const bool negative = integral ? (!isUnsigned && integer < 0) : std::signbit(value) && value != 0;
    std::string whole, fraction;
    const auto point = [&](const std::string& w, const std::string& f) {
        return f.empty() ? w : w + "." + f;
    };
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'D': {
            if (!integral) return std::nullopt;
            std::string digits = isUnsigned
                                     ? std::to_string(uinteger)
                                     : std::to_string(integer < 0 ? -static_cast<unsigned long long>(integer)
                                                                  : static_cast<unsigned long long>(integer));
            while (static_cast<int>(digits.size()) < precision.value_or(0)) digits.insert(0, "0");
            return negative ? "-" + digits : digits;
        }
        case 'X': {
            if (!integral) return std::nullopt;
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, letter == 'X' ? "%llX" : "%llx",
                          isUnsigned ? uinteger : static_cast<unsigned long long>(integer));
            std::string digits = buffer;
            while (static_cast<int>(digits.size()) < precision.value_or(0)) digits.insert(0, "0");
            return digits;
        }
        case 'F':
            Fixed(value, precision.value_or(2), whole, fraction);
            return Signed(negative, point(whole, fraction));
        case 'N':
            Fixed(value, precision.value_or(2), whole, fraction);
            return Signed(negative, point(Grouped(whole), fraction));
        case 'C':
            Fixed(value, precision.value_or(2), whole, fraction);
            return Signed(negative, "\u00a4" + point(Grouped(whole), fraction));
        case 'P':
            Fixed(value * 100.0, precision.value_or(2), whole, fraction);
            return Signed(negative, point(Grouped(whole), fraction) + " %");
        case 'E': {
            char buffer[400];
            std::snprintf(buffer, sizeof buffer, "%.*e", precision.value_or(6), value);
            std::string text = buffer;  // d.ddde+XX
            const std::size_t e = text.find('e');
            std::string exponent = text.substr(e + 2);
            while (exponent.size() < 3) exponent.insert(0, "0");
            return text.substr(0, e) + (letter == 'E' ? "E" : "e") + text[e + 1] + exponent;
        }
        case 'G': {  // with a precision; without one the caller writes the plain form
            char buffer[400];
            std::snprintf(buffer, sizeof buffer, letter == 'G' ? "%.*G" : "%.*g", precision.value_or(1),
                          value);
            return std::string(buffer);
        }
        case 'R':
            return std::nullopt;  // the caller's plain form
        default:
            return std::nullopt;
    }
}

// A custom numeric format of `value`: see the header.
std::string Custom(std::string_view format, double value) {
    std::string prefix, suffix;
    int minWhole = 0, minFraction = 0, maxFraction = 0;
    bool grouping = false, percent = false, seenDigit = false, inFraction = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        std::string& literal = seenDigit ? suffix : prefix;
        if (c == '0' || c == '#') {
            seenDigit = true;
            suffix.clear();  // literals between placeholders are dropped
            if (inFraction) {
                ++maxFraction;
                if (c == '0') minFraction = maxFraction;
            } else if (c == '0' || minWhole > 0) {
                ++minWhole;
            }
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            seenDigit = true;
        } else if (c == ',' && !inFraction) {
            grouping = seenDigit || grouping;
        } else if (c == '%') {
            percent = true;
            literal += '%';
        } else if (c == '\\' && i + 1 < format.size()) {
            literal += format[++i];
        } else if (c == '\'' || c == '"') {
            const std::size_t close = format.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? format.size() : close;
            literal += format.substr(i + 1, end - i - 1);
            i = end;
        } else {
            literal += c;
        }
    }
    std::string whole, fraction;
    Fixed(percent ? value * 100.0 : value, maxFraction, whole, fraction);
    while (static_cast<int>(fraction.size()) > minFraction && fraction.back() == '0') fraction.pop_back();
    if (whole == "0" && minWhole == 0) whole.clear();
    while (static_cast<int>(whole.size()) < minWhole) whole.insert(0, "0");
    if (grouping) whole = Grouped(whole);
    std::string body = fraction.empty() ? whole : whole + "." + fraction;
    const bool negative = std::signbit(value) && value != 0;
    return prefix + Signed(negative, body) + suffix;
}

bool IsStandard(std::string_view format) {
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0])))
        return false;
    for (std::size_t i = 1; i < format.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(format[i]))) return false;
    return true;
}

}  // namespace

FormatArg::FormatArg(long long value) : _kind(Kind::Signed), _text(std::to_string(value)), _signed(value) {}
FormatArg::FormatArg(unsigned long long value)
    : _kind(Kind::Unsigned), _text(std::to_string(value)), _unsigned(value) {}
FormatArg::FormatArg(double value) : _kind(Kind::Real), _text(Shortest(value)), _real(value) {}

bool FormatArg::Format(std::string_view format, std::string& out) const {
    if (format.empty() || _kind == Kind::Text) {
        out = _text;
        return true;
    }
    const bool integral = _kind != Kind::Real;
    const double value = _kind == Kind::Real     ? _real
                         : _kind == Kind::Signed ? static_cast<double>(_signed)
                                                 : static_cast<double>(_unsigned);
    if (!IsStandard(format)) {
        out = Custom(format, value);
        return true;
    }
    std::optional<int> precision;
    if (format.size() > 1) precision = std::stoi(std::string(format.substr(1)));
    const char letter = format[0];
    if (std::toupper(static_cast<unsigned char>(letter)) == 'R' ||
        (std::toupper(static_cast<unsigned char>(letter)) == 'G' && precision.value_or(0) == 0)) {
        if (std::toupper(static_cast<unsigned char>(letter)) == 'R' && integral) return false;
        out = _text;
        return true;
    }
    auto text = Standard(letter, precision, integral, value, _signed, _kind == Kind::Unsigned, _unsigned);
    if (!text) return false;
    out = std::move(*text);
    return true;
}

bool TryCompositeFormat(std::string_view format, FormatArgs args, std::string& out) {
    out.clear();
    out.reserve(format.size());
    const FormatArg* first = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return false;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) return false;
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view itemFormat;
        if (const std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        std::string_view alignmentText;
        if (const std::size_t comma = item.find(','); comma != std::string_view::npos) {
            alignmentText = item.substr(comma + 1);
            item = item.substr(0, comma);
            while (!alignmentText.empty() && alignmentText.front() == ' ') alignmentText.remove_prefix(1);
            while (!alignmentText.empty() && alignmentText.back() == ' ') alignmentText.remove_suffix(1);
            if (alignmentText.empty()) return false;
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        std::size_t index = 0;
        const auto parsed = std::from_chars(item.data(), item.data() + item.size(), index);
        if (item.empty() || parsed.ec != std::errc{} || parsed.ptr != item.data() + item.size() ||
            index >= args.size())
            return false;
        int alignment = 0;
        if (!alignmentText.empty()) {
            const auto aligned =
                std::from_chars(alignmentText.data(), alignmentText.data() + alignmentText.size(), alignment);
            if (aligned.ec != std::errc{} || aligned.ptr != alignmentText.data() + alignmentText.size())
                return false;
        }
        constexpr int kWidestAlignment = 999'999;
        if (alignment > kWidestAlignment || alignment < -kWidestAlignment) return false;
        std::string text;
        if (!first[index].Format(itemFormat, text)) return false;
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        if (text.size() < width) {
            const std::string padding(width - text.size(), ' ');
            text = alignment > 0 ? padding + text : text + padding;
        }
        out += text;
        i = close;
    }
    return true;
}

}  // namespace Vantora::Qarvel
