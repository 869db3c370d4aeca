#pragma once
// Composite formatting, the placeholder style of the services' message templates:
//
//     {index[,alignment][:formatString]}
//
// replaced by the argument of that index; "{{" and "}}" stand for literal braces. The alignment
// pads the item with spaces to that width, on the left (right-aligned) when positive, on the right
// when negative. The format string applies to numbers:
// - standard forms, a letter and an optional precision: D (integers; minimum digits), X and x
//   (integers; hexadecimal), F (fixed point, 2 decimals by default), N (the same with ','
//   thousands groups), E and e (d.dddE+ddd, 6 decimals by default), P (times 100, then " %"),
//   C (currency: "¤" and the N form), G (general; significant digits), R (round trip);
// - custom forms of '0' (a digit always shown), '#' (a digit shown when significant), '.', ','
//   (thousands groups), '%' (times 100), quoted or backslash-escaped literals, and other
//   characters as literals before or after the number.
// Texts and flags ignore a format string. Numbers are written with '.' and ',' whatever the
// device's language. Arguments are given as a braced list of texts or numbers
// (`{3, "units"}`).
//
// A format that does not fit its arguments (an index past the end, an unclosed brace, an index
// or alignment that is not a number, a standard letter the argument does not take, such as D for
// a fraction or an unknown letter) fails as a whole.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Vantora::Qarvel {

// One argument of a composite format: a text, a whole number or a real number.
class FormatArg {
public:
    FormatArg(std::string_view text) : _text(text) {}
    FormatArg(const char* text) : _text(text ? text : "") {}
    FormatArg(const std::string& text) : _text(text) {}
    FormatArg(int value) : FormatArg(static_cast<long long>(value)) {}
    FormatArg(long value) : FormatArg(static_cast<long long>(value)) {}
    FormatArg(long long value);
    FormatArg(unsigned value) : FormatArg(static_cast<unsigned long long>(value)) {}
    FormatArg(unsigned long value) : FormatArg(static_cast<unsigned long long>(value)) {}
    FormatArg(unsigned long long value);
    FormatArg(double value);
    FormatArg(bool value) : _text(value ? "True" : "False") {}

    // The argument without a format string.
    const std::string& Text() const { return _text; }
    // The argument with `format`; false when the format does not apply to it.
    bool Format(std::string_view format, std::string& out) const;

private:
    enum class Kind { Text, Signed, Unsigned, Real };
    Kind _kind = Kind::Text;
    std::string _text;
    long long _signed = 0;
    unsigned long long _unsigned = 0;
    double _real = 0;
};

using FormatArgs = std::initializer_list<FormatArg>;

// Composite formatting of `format` with `args`. Returns false (and leaves `out` unspecified)
// when the format does not fit the arguments.
bool TryCompositeFormat(std::string_view format, FormatArgs args, std::string& out);

}  // namespace Vantora::Qarvel
