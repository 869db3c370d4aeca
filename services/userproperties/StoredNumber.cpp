/*
 * Converts numbers to and from locale-independent text, using fmt and std::from_chars, and reads
 * such text from the preferences with a fallback.
 */
#include "services/userproperties/StoredNumber.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace Vantora::Qarvel {

std::string FormatGeneral(double value) {
    return fmt::format("{:.15g}", value);
}

std::string FormatFixed(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The end check rejects trailing characters such as "1.5x"; the finite check is needed because
    // from_chars accepts "inf" and "nan".
    if (text.empty() || result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double RoundTo3Decimals(double value) {
    // nearbyint follows the current rounding mode, by default half to even: 0.0625 becomes 62.5,
    // then 62, giving 0.062.
    return std::nearbyint(value * 1000.0) / 1000.0;
}

double ReadStoredNumber(std::string_view key, double def) {
    if (!engine::PlayerPrefs::HasKey(key)) return def;
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (auto value = ParseNumber(text)) return *value;
    engine::log::Warn("Qarvel -> stored value of \"{}\" is not a number; read as {}", key,
                      FormatGeneral(def));
    return def;
}

}  // namespace Vantora::Qarvel
