/*
 * FormatFixed rounds on a string of decimal digits instead of on the binary float: it prints the
 * significant digits, lays them out around the point and carries by hand. ShortestText leaves the
 * digits to std::to_chars. Both answer NaN and the infinities first, since these have no digits.
 */
#include "core/dev/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace game {

std::string FormatFixed(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    decimals = std::clamp(decimals, 0, 15);

    // 7 significant digits: "d.dddddde+XX".
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(std::fabs(value)));
    std::string significand;
    significand += scientific[0];
    // Index 1 holds the point and index 8 the 'e', so the other six digits are at 2 to 7 and the
    // signed exponent starts at 9.
    significand.append(scientific + 2, 6);
    const int exponent = std::atoi(scientific + 9);

    // All digits, with the point after `point` of them.
    std::string digits;
    std::size_t point = 0;
    if (exponent >= 0) {
        digits = significand;
        point = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() < point) digits.append(point - digits.size(), '0');
    } else {
        // 0.05 has exponent -2, so two zeros go in front: "005000000" with the point after the
        // first digit reads 0.05.
        digits = std::string(static_cast<std::size_t>(-exponent), '0') + significand;
        point = 1;
    }

    const std::size_t keep = point + static_cast<std::size_t>(decimals);
    if (digits.size() > keep) {
        const bool roundUp = digits[keep] >= '5';
        digits.resize(keep);
        if (roundUp) {
            std::size_t i = keep;
            while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
            // The carry ran through every digit. 9.96 with one decimal keeps "99", which becomes
            // "00" and then "100", and the point moves one place right to give "10.0".
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[i - 1];
            }
        }
    } else {
        digits.append(keep - digits.size(), '0');
    }

    std::string integer = digits.substr(0, point);
    const std::size_t firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? "0" : integer.substr(firstNonZero);
    // The sign comes from the input, not from the rounded digits: -0.04 with one decimal gives
    // "-0.0".
    std::string text = std::signbit(value) ? "-" + integer : integer;
    if (decimals > 0) text += "." + digits.substr(point);
    return text;
}

std::string ShortestText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc{}) return "NaN";
    return std::string(buffer, end);
}

}  // namespace game
