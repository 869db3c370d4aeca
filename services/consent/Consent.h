#pragma once
// The player's privacy consent as the ad-mediation SDK reports it. The numbers are the SDK's own
// and pass through unchanged.

#include <cstdint>

namespace Vantora::Qarvel {

class Consent {
public:
    enum class Status : std::int32_t {
        Unknown = 0,
        Denied = 1,
        DoNotTrack = 2,
        PotentialWhitelist = 3,
        Consented = 4,
    };
};

}  // namespace Vantora::Qarvel
