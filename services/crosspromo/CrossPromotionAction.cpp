#include "services/crosspromo/CrossPromotionAction.h"

#include <utility>

namespace Vantora::Qarvel {

CrossPromotionActionMeta::CrossPromotionActionMeta(std::string udid, std::string platform,
                                                   std::string advertising_id, std::string bundle_id,
                                                   std::int32_t session_id, std::string sdk_version,
                                                   std::string os_version, std::string device,
                                                   std::string connection_type, std::string app_version,
                                                   std::int32_t app_build, std::string engine_version,
                                                   std::int64_t client_ts)
    : udid(std::move(udid)),
      platform(std::move(platform)),
      advertising_id(std::move(advertising_id)),
      bundle_id(std::move(bundle_id)),
      session_id(session_id),
      sdk_version(std::move(sdk_version)),
      os_version(std::move(os_version)),
      device(std::move(device)),
      connection_type(std::move(connection_type)),
      app_version(std::move(app_version)),
      app_build(app_build),
      engine_version(std::move(engine_version)),
      client_ts(client_ts) {}

void CrossPromotionActionMeta::SetValues(std::int32_t sessionId, std::string connectionType,
                                         std::int64_t clientTs) {
    session_id = sessionId;
    connection_type = std::move(connectionType);
    client_ts = clientTs;
}

}  // namespace Vantora::Qarvel
