/*
 * Keeps the property values in one in-memory state that Get() fills from the preferences store on
 * first use. A setter changes that state first, writes the store if the value is a count or an
 * estimate, and pushes last, taking the text from the getter so that the push carries the new
 * value. The Increase functions add to the current value and hand the sum to the matching setter,
 * which leaves storing and pushing in one place.
 */
#include "services/userproperties/FirebaseUserProperties.h"

#include "engine/storage/PlayerPrefs.h"
#include "services/analytics/QV_AnalyticsUtility.h"
#include "services/userproperties/StoredNumber.h"

namespace Vantora::Qarvel {

namespace {

void Push(const char* name, const std::string& value) {
    QV_AnalyticsUtility::SetUserProperty(name, value);
}

void StoreInt(const char* key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
}

// Up to 15 significant digits are stored although only six decimals are pushed: 0.0000004 is
// pushed as "0.000000" but stored as "4e-07", so small amounts keep adding up across launches.
void StoreNumber(const char* key, double value) {
    engine::PlayerPrefs::SetString(key, FormatGeneral(value));
}

}  // namespace

// Returns the live state, so an assignment through the reference changes what later calls read.
// The load has to come before the first assignment; a later one would replace a newly set value
// with the stored one. The texts and cgi are not read here and keep the defaults of State. Loading
// pushes nothing.
FirebaseUserProperties::State& FirebaseUserProperties::Get() {
    State& s = _state.Mutable();
    if (!_loaded.Get()) {
        using engine::PlayerPrefs;
        s.countInt = PlayerPrefs::GetInt(SHOWED_INT_COUNT, 0);
        s.countRv = PlayerPrefs::GetInt(SHOWED_RV_COUNT, 0);
        s.countBanner = PlayerPrefs::GetInt(SHOWED_BANNER_COUNT, 0);
        // An absent or unparsable text gives 0, and the next setter call for that format
        // overwrites it.
        s.estInt = ReadStoredNumber(ESTLTV_INT, 0);
        s.estRv = ReadStoredNumber(ESTLTV_RV, 0);
        s.estBanner = ReadStoredNumber(ESTLTV_BANNER, 0);
        s.undisclosedInt = PlayerPrefs::GetInt(UNDISCLOSED_INT_COUNT, 0);
        s.undisclosedRv = PlayerPrefs::GetInt(UNDISCLOSED_RV_COUNT, 0);
        s.undisclosedBanner = PlayerPrefs::GetInt(UNDISCLOSED_BANNER_COUNT, 0);
        _loaded = true;
    }
    return s;
}

std::string FirebaseUserProperties::QV_Tracker() {
    return Get().tracker;
}
std::string FirebaseUserProperties::QV_TrackerName() {
    return Get().trackerName;
}
std::string FirebaseUserProperties::QV_ConfigApplied() {
    return Get().configApplied;
}
std::string FirebaseUserProperties::QV_ConfigInCache() {
    return Get().configInCache;
}
std::string FirebaseUserProperties::QV_UID() {
    return Get().uid;
}
std::string FirebaseUserProperties::QV_count_INT() {
    return std::to_string(Get().countInt);
}
std::string FirebaseUserProperties::QV_count_RV() {
    return std::to_string(Get().countRv);
}
std::string FirebaseUserProperties::QV_count_Banner() {
    return std::to_string(Get().countBanner);
}
std::string FirebaseUserProperties::QV_CGI() {
    return std::to_string(Get().cgi);
}
// The sum is rounded once, after adding: 0.0000004 in each of the three formats gives "0.000001"
// here, while each format alone gives "0.000000".
std::string FirebaseUserProperties::QV_estLTV_ALL() {
    const State& s = Get();
    return FormatFixed(s.estInt + s.estRv + s.estBanner, 6);
}
std::string FirebaseUserProperties::QV_estLTV_INT() {
    return FormatFixed(Get().estInt, 6);
}
std::string FirebaseUserProperties::QV_estLTV_RV() {
    return FormatFixed(Get().estRv, 6);
}
std::string FirebaseUserProperties::QV_estLTV_Banner() {
    return FormatFixed(Get().estBanner, 6);
}
std::string FirebaseUserProperties::QV_undisclosed_ALL() {
    const State& s = Get();
    return std::to_string(s.undisclosedInt + s.undisclosedRv + s.undisclosedBanner);
}
std::string FirebaseUserProperties::QV_undisclosed_INT() {
    return std::to_string(Get().undisclosedInt);
}
std::string FirebaseUserProperties::QV_undisclosed_RV() {
    return std::to_string(Get().undisclosedRv);
}
std::string FirebaseUserProperties::QV_undisclosed_Banner() {
    return std::to_string(Get().undisclosedBanner);
}
// Not rounded, so unlike the text form it keeps the part below a millionth.
double FirebaseUserProperties::QV_estLTV_ALL_DOUBLE() {
    const State& s = Get();
    return s.estBanner + s.estRv + s.estInt;
}

void FirebaseUserProperties::SetQV_Tracker(std::string tracker) {
    Get().tracker = std::move(tracker);
    // The parameter has been moved from by now, so the text is read back from the state; the other
    // text setters do the same.
    Push("QV_Tracker", QV_Tracker());
}
void FirebaseUserProperties::SetQV_TrackerName(std::string trackerName) {
    Get().trackerName = std::move(trackerName);
    Push("QV_TrackerName", QV_TrackerName());
}
void FirebaseUserProperties::SetQV_UID(std::string uID) {
    Get().uid = std::move(uID);
    Push("QV_UID", QV_UID());
}
void FirebaseUserProperties::SetQV_ConfigApplied(std::string configApplied) {
    Get().configApplied = std::move(configApplied);
    Push("QV_ConfigApplied", QV_ConfigApplied());
}
void FirebaseUserProperties::SetQV_ConfigInCache(std::string configInCache) {
    Get().configInCache = std::move(configInCache);
    Push("QV_ConfigInCache", QV_ConfigInCache());
}
void FirebaseUserProperties::SetQV_CGI(int cgi) {
    Get().cgi = cgi;
    Push("QV_CGI", QV_CGI());
}
// The new count is not compared with the old one: an equal value is stored and pushed again, and a
// smaller one is accepted.
void FirebaseUserProperties::SetQV_count_INT(int intCount) {
    Get().countInt = intCount;
    StoreInt(SHOWED_INT_COUNT, intCount);
    Push("QV_count_INT", QV_count_INT());
}
void FirebaseUserProperties::SetQV_count_RV(int rvCount) {
    Get().countRv = rvCount;
    StoreInt(SHOWED_RV_COUNT, rvCount);
    Push("QV_count_RV", QV_count_RV());
}
void FirebaseUserProperties::SetQV_count_Banner(int bannerCount) {
    Get().countBanner = bannerCount;
    StoreInt(SHOWED_BANNER_COUNT, bannerCount);
    Push("QV_count_Banner", QV_count_Banner());
}
// The total must be pushed after the state changes, as it is summed from there. With INT 0.01, RV
// 0.02 and Banner 0, setting INT to 0.015 pushes "0.015000" and then "0.035000" for the total.
void FirebaseUserProperties::SetQV_estLTV_INT(double estLTV_Int) {
    Get().estInt = estLTV_Int;
    StoreNumber(ESTLTV_INT, estLTV_Int);
    Push("QV_estLTV_INT", QV_estLTV_INT());
    Push("QV_estLTV_ALL", QV_estLTV_ALL());
}
void FirebaseUserProperties::SetQV_estLTV_RV(double estLTV_RV) {
    Get().estRv = estLTV_RV;
    StoreNumber(ESTLTV_RV, estLTV_RV);
    Push("QV_estLTV_RV", QV_estLTV_RV());
    Push("QV_estLTV_ALL", QV_estLTV_ALL());
}
void FirebaseUserProperties::SetQV_estLTV_Banner(double estLTV_Banner) {
    Get().estBanner = estLTV_Banner;
    StoreNumber(ESTLTV_BANNER, estLTV_Banner);
    Push("QV_estLTV_Banner", QV_estLTV_Banner());
    Push("QV_estLTV_ALL", QV_estLTV_ALL());
}
// With counts of 2, 1 and 0, setting INT to 3 pushes "3" and then "4" for the total, which itself
// is not stored.
void FirebaseUserProperties::SetQV_undisclosed_INT(int undisclosed_Int) {
    Get().undisclosedInt = undisclosed_Int;
    StoreInt(UNDISCLOSED_INT_COUNT, undisclosed_Int);
    Push("QV_undisclosed_INT", QV_undisclosed_INT());
    Push("QV_undisclosed_ALL", QV_undisclosed_ALL());
}
void FirebaseUserProperties::SetQV_undisclosed_RV(int undisclosed_RV) {
    Get().undisclosedRv = undisclosed_RV;
    StoreInt(UNDISCLOSED_RV_COUNT, undisclosed_RV);
    Push("QV_undisclosed_RV", QV_undisclosed_RV());
    Push("QV_undisclosed_ALL", QV_undisclosed_ALL());
}
void FirebaseUserProperties::SetQV_undisclosed_Banner(int undisclosed_Banner) {
    Get().undisclosedBanner = undisclosed_Banner;
    StoreInt(UNDISCLOSED_BANNER_COUNT, undisclosed_Banner);
    Push("QV_undisclosed_Banner", QV_undisclosed_Banner());
    Push("QV_undisclosed_ALL", QV_undisclosed_ALL());
}

// Get() loads the stored count before the addition, so on a new launch a stored 7 and an amount of
// 1 give 8. A negative amount lowers the count.
void FirebaseUserProperties::Increase_QV_count_INT(int amount) {
    SetQV_count_INT(Get().countInt + amount);
}
void FirebaseUserProperties::Increase_QV_count_RV(int amount) {
    SetQV_count_RV(Get().countRv + amount);
}
void FirebaseUserProperties::Increase_QV_count_Banner(int amount) {
    SetQV_count_Banner(Get().countBanner + amount);
}
// Adds to the unrounded double in the state, not to the pushed text, so the six-decimal rounding
// does not build up.
void FirebaseUserProperties::Increase_QV_estLTV_INT(double amount) {
    SetQV_estLTV_INT(Get().estInt + amount);
}
void FirebaseUserProperties::Increase_QV_estLTV_RV(double amount) {
    SetQV_estLTV_RV(Get().estRv + amount);
}
void FirebaseUserProperties::Increase_QV_estLTV_Banner(double amount) {
    SetQV_estLTV_Banner(Get().estBanner + amount);
}
void FirebaseUserProperties::Increase_QV_undisclosed_INT(int amount) {
    SetQV_undisclosed_INT(Get().undisclosedInt + amount);
}
void FirebaseUserProperties::Increase_QV_undisclosed_RV(int amount) {
    SetQV_undisclosed_RV(Get().undisclosedRv + amount);
}
void FirebaseUserProperties::Increase_QV_undisclosed_Banner(int amount) {
    SetQV_undisclosed_Banner(Get().undisclosedBanner + amount);
}

// Covers values loaded from earlier launches, which are otherwise pushed only when they change. It
// writes nothing to the store. Properties not set in this launch go out as empty texts, and the
// flag as "0". A new property has to be added to this list by hand.
void FirebaseUserProperties::ForceSetAllAgain() {
    Push("QV_Tracker", QV_Tracker());
    Push("QV_TrackerName", QV_TrackerName());
    Push("QV_ConfigApplied", QV_ConfigApplied());
    Push("QV_ConfigInCache", QV_ConfigInCache());
    Push("QV_UID", QV_UID());
    Push("QV_count_INT", QV_count_INT());
    Push("QV_count_RV", QV_count_RV());
    Push("QV_count_Banner", QV_count_Banner());
    Push("QV_CGI", QV_CGI());
    Push("QV_estLTV_ALL", QV_estLTV_ALL());
    Push("QV_estLTV_INT", QV_estLTV_INT());
    Push("QV_estLTV_RV", QV_estLTV_RV());
    Push("QV_estLTV_Banner", QV_estLTV_Banner());
    Push("QV_undisclosed_ALL", QV_undisclosed_ALL());
    Push("QV_undisclosed_INT", QV_undisclosed_INT());
    Push("QV_undisclosed_RV", QV_undisclosed_RV());
    Push("QV_undisclosed_Banner", QV_undisclosed_Banner());
}

}  // namespace Vantora::Qarvel
