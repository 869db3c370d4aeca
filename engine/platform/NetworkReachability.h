#pragma once
// The platform's network-reachability flag: whether the internet can be reached now, and how.
//
// On this machine the flag is a setting of the world, not a measurement: it reads
// ReachableViaLocalAreaNetwork unless the application or a test sets it (a test of an offline
// path sets NotReachable). Like the phone platform's flag it says nothing about whether a given
// server answers. Per world (back to the default with a new world). Main thread only.

#include "engine/core/WorldStatic.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct Network {
    static NetworkReachability InternetReachability() { return _reachability.Get(); }
    static void SetInternetReachability(NetworkReachability reachability) { _reachability = reachability; }
    static bool IsReachable() { return _reachability.Get() != NetworkReachability::NotReachable; }

private:
    static inline StaticValue<NetworkReachability> _reachability{
        NetworkReachability::ReachableViaLocalAreaNetwork};
};

}  // namespace engine
