#pragma once
// What a cross-promotion client reports to its service: a request for an ad in a placement, or a
// click on a campaign, each carrying the device and session metadata. Field names are the names
// the service receives. No transport is defined; nothing sends these records yet. The metadata
// holds device and advertising identifiers, so sending it must wait for the player's consent.

#include <cstdint>
#include <string>

namespace Vantora::Qarvel {

struct CrossPromotionActionMeta {
    CrossPromotionActionMeta() = default;
    CrossPromotionActionMeta(std::string udid, std::string platform, std::string advertising_id,
                             std::string bundle_id, std::int32_t session_id, std::string sdk_version,
                             std::string os_version, std::string device, std::string connection_type,
                             std::string app_version, std::int32_t app_build, std::string engine_version,
                             std::int64_t client_ts);

    // The three values that change from one action to the next.
    void SetValues(std::int32_t sessionId, std::string connectionType, std::int64_t clientTs);

    std::string udid;
    std::string platform;
    std::string advertising_id;
    std::string bundle_id;
    std::int32_t session_id = 0;
    std::string sdk_version;
    std::string os_version;
    std::string device;
    std::string connection_type;
    std::string app_version;
    std::int32_t app_build = 0;
    std::string engine_version;
    std::int64_t client_ts = 0;
};

struct CrossPromotionActionPlacement {
    CrossPromotionActionPlacement() = default;
    explicit CrossPromotionActionPlacement(std::string placement_type)
        : placement_type(std::move(placement_type)) {}
    std::string placement_type;
};

// A strategy or a campaign as a click names it: an id and a version.
struct CrossPromotionActionStrategy {
    CrossPromotionActionStrategy() = default;
    CrossPromotionActionStrategy(std::string id, std::string version)
        : id(std::move(id)), version(std::move(version)) {}
    void SetData(std::string newId, std::string newVersion) {
        id = std::move(newId);
        version = std::move(newVersion);
    }
    std::string id;
    std::string version;
};

struct CrossPromotionActionCampaign {
    CrossPromotionActionCampaign() = default;
    CrossPromotionActionCampaign(std::string id, std::string version)
        : id(std::move(id)), version(std::move(version)) {}
    void SetData(std::string newId, std::string newVersion) {
        id = std::move(newId);
        version = std::move(newVersion);
    }
    std::string id;
    std::string version;
};

struct CrossPromotionActionData {
    CrossPromotionActionData() = default;
    CrossPromotionActionData(std::string req_id, CrossPromotionActionStrategy strategy,
                             CrossPromotionActionCampaign campaign)
        : req_id(std::move(req_id)), strategy(std::move(strategy)), campaign(std::move(campaign)) {}
    std::string req_id;
    CrossPromotionActionStrategy strategy;
    CrossPromotionActionCampaign campaign;
};

struct CrossPromotionAction {
    CrossPromotionAction() = default;
    CrossPromotionAction(std::string type, CrossPromotionActionMeta meta)
        : type(std::move(type)), meta(std::move(meta)) {}
    virtual ~CrossPromotionAction() = default;
    std::string type;
    CrossPromotionActionMeta meta;
};

struct CrossPromotionRequestAction : CrossPromotionAction {
    CrossPromotionRequestAction() = default;
    CrossPromotionRequestAction(std::string type, CrossPromotionActionMeta meta,
                                CrossPromotionActionPlacement placement)
        : CrossPromotionAction(std::move(type), std::move(meta)), placement(std::move(placement)) {}
    CrossPromotionActionPlacement placement;
};

struct CrossPromotionClickAction : CrossPromotionAction {
    CrossPromotionClickAction() = default;
    CrossPromotionClickAction(std::string type, CrossPromotionActionMeta meta, CrossPromotionActionData data)
        : CrossPromotionAction(std::move(type), std::move(meta)), data(std::move(data)) {}
    CrossPromotionActionData data;
};

}  // namespace Vantora::Qarvel
