#pragma once
// The rating system's configuration asset. The application's id in the other platform's store
// is kept for that store's link; this platform's link does not use it.

#include <string>

namespace Vantora::Qarvel {

struct RatingSystemConfig {
    std::string appleAppID;
};

}  // namespace Vantora::Qarvel
