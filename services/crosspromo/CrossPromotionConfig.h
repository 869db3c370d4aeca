#pragma once
// The cross-promotion service's settings: its credentials and the application's build number.
//
// Nothing reads them (there is no cross-promotion service behind the offline manager). Should a
// service ever be added, a secret must not ship inside the game: the client would then get a
// per-session token from a server instead of carrying API_SECRET.

#include <cstdint>
#include <string>

namespace Vantora::Qarvel {

struct CrossPromotionConfig {
    std::string API_KEY;
    std::string API_SECRET;
    std::int32_t BUILD = 0;
};

}  // namespace Vantora::Qarvel
