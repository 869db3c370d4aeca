/*
 * Works out from a line item name which network filled an ad and, for publisher-defined and
 * estimated types, its value. SetLineItemName reads valueType and networkName, so both must be
 * filled in before it is called. A name that does not fit the expected layout is logged and
 * flagged, not thrown as an error.
 */
#include "services/ads/records/AdRequestFillData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "services/root/QarvelLogger.h"

namespace Vantora::Qarvel {

namespace {

// The pieces of the part of `name` from its first "_" (included), split at every "-"; nullopt
// when there is no "_".
std::optional<std::vector<std::string>> Pieces(std::string_view name) {
    const std::size_t underscore = name.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    std::vector<std::string> pieces;
    std::string_view tail = name.substr(underscore);
    // Empty pieces are kept, since SetLineItemName picks by position: "x_a--b" gives "_a", "" and
    // "b".
    for (;;) {
        const std::size_t dash = tail.find('-');
        pieces.emplace_back(tail.substr(0, dash));
        if (dash == std::string_view::npos) break;
        tail.remove_prefix(dash + 1);
    }
    return pieces;
}

std::optional<float> ParseDecimal(std::string text) {
    std::replace(text.begin(), text.end(), '_', '.');
    float value = 0;
    const char* end = text.data() + text.size();
    // The number must use up the whole text: "12_5" gives 12.5, but "1_2_3" becomes "1.2.3" and
    // stops at the second dot. from_chars also accepts "inf" and "nan", which isfinite rejects.
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool ContainsMarketplace(std::string_view name) {
    std::string lower(name);
    // tolower is undefined for negative char values, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("marketplace") != std::string::npos;
}

}  // namespace

int AdRequestFillData::precision() const {
    if (valueType == "publisher_defined") return 0;
    if (valueType == "exact") return 1;
    if (valueType == "estimated") return 2;
    return 3;
}

double AdRequestFillData::estValue() const {
    const int p = precision();
    return (p == 1 || p == 3) ? rawRevenue : static_cast<double>(_parsedEstValue);
}

int AdRequestFillData::revenue() const {
    const float scaled = static_cast<float>(rawRevenue * 100000.0);
    // NaN would fail both limit comparisons below and reach the cast, where the result is
    // undefined.
    if (std::isnan(scaled)) return 0;
    const float rounded = std::nearbyint(scaled);  // the default rounding mode: halves to even
    // As a float the int maximum becomes 2147483648, one too high for an int, so the comparison
    // has to be >= to keep the cast in range.
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

void AdRequestFillData::FormatIssue() {
    QarvelLogger::LogError("AdRequestFillData", "Line item name format is wrong!!");
    formatIssue = 1;
}

void AdRequestFillData::SetLineItemName(std::string value) {
    _lineItemName = std::move(value);
    const int p = precision();
    if (p == 1) {
        if (!networkName.empty()) return;
        const auto pieces = Pieces(_lineItemName);
        if (pieces && pieces->size() >= 6) {
            networkName = (*pieces)[5];
            return;
        }
        // The fallback name is set, yet the record is still flagged, because the sixth piece is
        // absent.
        if (ContainsMarketplace(_lineItemName)) networkName = "Mopub";
        FormatIssue();
        return;
    }
    if (p == 3) {
        networkName = "Undisclosed";
        rawRevenue = 0;
        return;
    }
    const auto pieces = Pieces(_lineItemName);
    if (!pieces || pieces->size() < 5) return FormatIssue();
    const std::optional<float> parsed = ParseDecimal((*pieces)[4]);
    if (!parsed) return FormatIssue();
    // For "Net_a-b-c-d-12_5-Foo" piece 4 is "12_5", stored as 0.0125, and piece 5 is "Foo". The
    // value is stored before the network is looked up, so a five-piece name with networkName empty
    // keeps its value and is still flagged.
    _parsedEstValue = *parsed / 1000.0f;
    if (networkName.empty()) {
        if (pieces->size() < 6) return FormatIssue();
        networkName = (*pieces)[5];
    }
}

std::string AdRequestFillData::GetFieldValues(const AdRequestFillData& d) {
    std::string out = "\n+AdRequestFillData :\n";
    const auto add = [&out](std::string_view name, const auto& value) {
        out += fmt::format("|-{} : {} \n", name, value);
    };
    add("readyToUse", d.readyToUse);
    add("responseTime", d.responseTime);
    add("networkResponseTime", d.networkResponseTime);
    add("lineItemKey", d.lineItemKey);
    add("rawRevenue", d.rawRevenue);
    add("networkName", d.networkName);
    add("valueType", d.valueType);
    add("formatIssue", d.formatIssue);
    // Precision and revenue are worked out at this moment, so the dump follows the current
    // valueType and rawRevenue.
    add("precision", d.precision());
    add("revenue", d.revenue());
    add("lineItemName", d.lineItemName());
    add("isExact", d.isExact());
    add("isUndisclosed", d.isUndisclosed());
    add("estValue", d.estValue());
    add("undisclosed", d.undisclosed());
    return out;
}

}  // namespace Vantora::Qarvel
