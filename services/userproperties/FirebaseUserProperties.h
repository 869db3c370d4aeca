#pragma once
// The analytics user properties the services layer keeps on its own, all named with "QV_":
// attribution (tracker, tracker name, device id), the applied and cached configuration ids, the
// advertising-id flag, ad show counts, estimated ad value per format and undisclosed-value counts
// per format (INT interstitial, RV rewarded video, Banner banner), each pushed to the event
// backend (through QV_AnalyticsUtility::SetUserProperty) whenever it changes.
//
// The counts and estimated values live across launches in the preferences store, loaded at
// first use, written through on every change:
//   integers "QV_count_INT", "QV_count_RV", "QV_count_Banner", "QV_undisclosed_INT",
//            "QV_undisclosed_RV", "QV_undisclosed_Banner";
//   texts    "QV_estLTV_INT", "QV_estLTV_RV", "QV_estLTV_Banner": the general decimal form with
//            up to 15 significant digits, always with "." (StoredNumber.h), so a stored value
//            reads the same under any locale; a stored text that does not parse reads as 0 with
//            a warning.
// The texts pushed as properties: counts in decimal, estimated values fixed-point with six
// decimals; the "_ALL" properties are the sums of the three formats and are pushed after each
// change of an estimated value or undisclosed count. Tracker, configuration ids, device id and
// the advertising-id flag are not stored: they start empty (0) each launch.
//
// A push is subject to the analytics gate: dropped while analytics is disabled, held until the
// start-up ends; the stored values are written regardless. Per world; main thread only.

#include <string>

#include "engine/core/WorldStatic.h"

namespace Vantora::Qarvel {

namespace detail {
struct UserPropertyState {
    std::string tracker, trackerName, configApplied, configInCache, uid;
    int countInt = 0, countRv = 0, countBanner = 0, cgi = 0;
    double estInt = 0, estRv = 0, estBanner = 0;
    int undisclosedInt = 0, undisclosedRv = 0, undisclosedBanner = 0;
};
}  // namespace detail

class FirebaseUserProperties {
public:
    FirebaseUserProperties() = delete;

    static constexpr const char* SHOWED_INT_COUNT = "QV_count_INT";
    static constexpr const char* SHOWED_RV_COUNT = "QV_count_RV";
    static constexpr const char* SHOWED_BANNER_COUNT = "QV_count_Banner";
    static constexpr const char* ESTLTV_INT = "QV_estLTV_INT";
    static constexpr const char* ESTLTV_RV = "QV_estLTV_RV";
    static constexpr const char* ESTLTV_BANNER = "QV_estLTV_Banner";
    static constexpr const char* UNDISCLOSED_INT_COUNT = "QV_undisclosed_INT";
    static constexpr const char* UNDISCLOSED_RV_COUNT = "QV_undisclosed_RV";
    static constexpr const char* UNDISCLOSED_BANNER_COUNT = "QV_undisclosed_Banner";

    // The texts pushed under the property of the same name.
    static std::string QV_Tracker();
    static std::string QV_TrackerName();
    static std::string QV_ConfigApplied();
    static std::string QV_ConfigInCache();
    static std::string QV_UID();
    static std::string QV_count_INT();
    static std::string QV_count_RV();
    static std::string QV_count_Banner();
    static std::string QV_CGI();
    static std::string QV_estLTV_ALL();
    static std::string QV_estLTV_INT();
    static std::string QV_estLTV_RV();
    static std::string QV_estLTV_Banner();
    static std::string QV_undisclosed_ALL();
    static std::string QV_undisclosed_INT();
    static std::string QV_undisclosed_RV();
    static std::string QV_undisclosed_Banner();
    // The total estimated value as a number (not a property).
    static double QV_estLTV_ALL_DOUBLE();

    static void SetQV_Tracker(std::string tracker);
    static void SetQV_TrackerName(std::string trackerName);
    static void SetQV_UID(std::string uID);
    static void SetQV_ConfigApplied(std::string configApplied);
    static void SetQV_ConfigInCache(std::string configInCache);
    static void SetQV_CGI(int cgi);
    static void SetQV_count_INT(int intCount);
    static void SetQV_count_RV(int rvCount);
    static void SetQV_count_Banner(int bannerCount);
    static void SetQV_estLTV_INT(double estLTV_Int);
    static void SetQV_estLTV_RV(double estLTV_RV);
    static void SetQV_estLTV_Banner(double estLTV_Banner);
    static void SetQV_undisclosed_INT(int undisclosed_Int);
    static void SetQV_undisclosed_RV(int undisclosed_RV);
    static void SetQV_undisclosed_Banner(int undisclosed_Banner);

    static void Increase_QV_count_INT(int amount);
    static void Increase_QV_count_RV(int amount);
    static void Increase_QV_count_Banner(int amount);
    static void Increase_QV_estLTV_INT(double amount);
    static void Increase_QV_estLTV_RV(double amount);
    static void Increase_QV_estLTV_Banner(double amount);
    static void Increase_QV_undisclosed_INT(int amount);
    static void Increase_QV_undisclosed_RV(int amount);
    static void Increase_QV_undisclosed_Banner(int amount);

    // Pushes every text property again, in the order above ("QV_Tracker" ... "QV_undisclosed_Banner").
    static void ForceSetAllAgain();

private:
    using State = detail::UserPropertyState;
    static State& Get();

    static inline engine::StaticValue<bool> _loaded{false};
    static inline engine::StaticValue<State> _state{};
};

}  // namespace Vantora::Qarvel
