#pragma once
// What a cross-promotion service answers: a fill naming the promoted project, its campaign and
// the strategy that chose it, or an error; and what the client keeps of a fill to show it.

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace Vantora::Qarvel {

struct CrossPromotionResponseProject {
    std::string store_url;
    std::string bundle_id;
};

struct CrossPromotionResponseCampaign {
    std::string id;
    std::string version;
    std::string image_url;
};

struct CrossPromotionResponseStrategy {
    std::string id;
    std::string version;
};

struct CrossPromotionResponse {
    virtual ~CrossPromotionResponse() = default;
    std::string status;
    std::string req_id;
};

struct CrossPromotionFillResponse : CrossPromotionResponse {
    CrossPromotionResponseProject project;
    CrossPromotionResponseCampaign campaign;
    CrossPromotionResponseStrategy strategy;
};

struct CrossPromotionErrorResponse : CrossPromotionResponse {
    std::string code;
    std::string message;
};

// A loaded ad: the fill it came from, its image, and whether it was shown.
struct CrossPromotionResult {
    CrossPromotionResult() = default;
    CrossPromotionResult(CrossPromotionFillResponse response, std::shared_ptr<engine::Texture2D> texture,
                         bool showed)
        : texture(std::move(texture)), response(std::move(response)), showed(showed) {}
    std::shared_ptr<engine::Texture2D> texture;
    CrossPromotionFillResponse response;
    bool showed = false;
};

}  // namespace Vantora::Qarvel
