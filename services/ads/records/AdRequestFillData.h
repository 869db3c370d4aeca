#pragma once
// What is known of one loaded ad: filled by the load callback and the impression data. The
// derived properties are computed on every read.
//
//   precision       valueType by exact, case-sensitive match: "publisher_defined" 0, "exact" 1,
//                   "estimated" 2, anything else (the "na" of a new record included) 3
//   estValue        rawRevenue for precision 1 and 3, the value parsed from the line-item name
//                   for 0 and 2
//   revenue         rawRevenue x 100000 in double, narrowed to float, rounded half to even: units
//                   of 1/100000 of the currency; a record without revenue (-1) gives -100000
//
// The line-item name rule (SetLineItemName) reads an estimated value and a network name out of a
// name such as "Int_ab-1-2-3-2_5-NetX": the part from the first "_" split at "-" gives the pieces
// "_ab", "1", "2", "3", "2_5", "NetX"; piece 4 with "_" read as "." is the value in thousandths
// (2.5 / 1000), piece 5 the network. The caller sets valueType and networkName first, so the rule
// sees the new precision. A name that does not fit never throws: the record stays usable, with
// formatIssue 1 and one error line "Qarvel - AdRequestFillData -> Line item name format is
// wrong!!". The value is parsed strictly with "." as the decimal point whatever the locale
// (digits, one optional point, an optional leading "-"; no blanks, group separators or exponents
// beyond what std::from_chars reads, and no infinities).

#include <string>
#include <string_view>

namespace Vantora::Qarvel {

class AdRequestFillData {
public:
    AdRequestFillData() = default;

    bool readyToUse = false;         // impression data has been applied to this record
    float responseTime = -1;         // real seconds from the load request to the load callback
    float networkResponseTime = -1;  // the ad network's response time as the SDK reports it
    std::string lineItemKey = "na";  // the impression's ad-group id
    double rawRevenue = -1.0;        // revenue of this one impression; -1 when none
    std::string networkName = "na";
    std::string valueType = "na";  // the impression's precision text
    int formatIssue = 0;           // 1 once a line-item name did not have the expected form

    const std::string& lineItemName() const { return _lineItemName; }
    void SetLineItemName(std::string value);
    float parsedEstValue() const { return _parsedEstValue; }

    int precision() const;
    bool isExact() const { return precision() == 1; }
    bool isUndisclosed() const { return precision() > 2; }
    int undisclosed() const { return isUndisclosed() ? 1 : 0; }
    double estValue() const;
    int revenue() const;

    // An empty hook the impression handler calls after filling the record.
    void LogAll() const {}

    // A debug dump: "\n+AdRequestFillData :\n" and one "|-{name} : {value} \n" per field and
    // property.
    static std::string GetFieldValues(const AdRequestFillData& data);

private:
    void FormatIssue();

    std::string _lineItemName = "na";
    float _parsedEstValue = -1;
};

}  // namespace Vantora::Qarvel
