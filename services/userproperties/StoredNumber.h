#pragma once
// Numbers stored as text in the preferences store, in one fixed format whatever the machine's
// locale: "." as the decimal point, no group separators. Reading back uses the same format, so
// a value written on one machine reads the same on any other.

#include <optional>
#include <string>
#include <string_view>

namespace Vantora::Qarvel {

// The general decimal form with up to 15 significant digits ("0.0125", "1e-07").
std::string FormatGeneral(double value);
// Fixed-point with `decimals` digits after the point ("0.012500" for 6).
std::string FormatFixed(double value, int decimals);
// The whole text as a finite number, or nullopt.
std::optional<double> ParseNumber(std::string_view text);
// `value` rounded to three decimals, halves to even.
double RoundTo3Decimals(double value);

// The stored text under `key` as a number; absent -> `def`; text that does not parse is logged
// as a warning and reads as `def` too.
double ReadStoredNumber(std::string_view key, double def);

}  // namespace Vantora::Qarvel
