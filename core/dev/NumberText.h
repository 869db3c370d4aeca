#pragma once
// Number texts of the developer overlays, in the invariant-culture forms their labels were
// designed with:
//
// - FormatFixed(value, decimals): a fixed-point text with `decimals` digits after the point (none
//   and no point for 0), as the custom formats "0.0" and "0." give it: the float is first taken to
//   7 significant digits, then rounded half away from zero (60.5 gives "61" and 2.25 gives "2.3",
//   where printf would give "60" and "2.2"). Infinities read "Infinity" / "-Infinity", NaN "NaN".
// - ShortestText(value): the shortest text that reads back as the same float ("0.5", "1",
//   "0.375", "2.1333334"), the default text of a float. Very large and very small values use an
//   exponent ("1e+38"); infinities and NaN read as above.

#include <string>

namespace game {

std::string FormatFixed(float value, int decimals);
std::string ShortestText(float value);

}  // namespace game
