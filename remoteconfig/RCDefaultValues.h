#pragma once
// The built-in ad defaults: the request gap tables of interstitials and rewarded videos, the
// minimum time between interstitials and the ad switch. Applying a configuration reads the gaps
// and the switch and overwrites the show gap (remoteconfig/RCClientSetup.h); the ad utility
// manager enforces InterstitialShowGap().
//
// The values come from the packaged file "RCDefault/RCDefaultValues.json" (engine
// PackagedAssets), loaded on first use per world:
//
//     { "InterstitalRequestGaps": [6, 16, 36, 61], "RewardedRequestGaps": [6, 16, 36, 61],
//       "InterstitialShowGap": 30, "IsMopubEnabled": true }
//
// Each member is optional; a missing, unreadable or malformed file (or a member of the wrong
// type) leaves the construction defaults below, logged once, so the accessors always answer
// (there is never "no instance"). An empty gap table in the file is refused the same way, since
// the request back-off needs at least one step.
//
// Header-only on purpose: the services layer (the ad utility manager) reads these values, and the
// services library must not link the remote-configuration library, which sits above it.
// Per world (StaticValue), main thread only.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/WorldStatic.h"
#include "engine/log/Log.h"
#include "engine/platform/PackagedAssets.h"

namespace OrvikConfig {

class RCDefaultValues {
public:
    struct Data {
        std::vector<int> InterstitalRequestGaps{6, 16, 36, 61};
        std::vector<int> RewardedRequestGaps{6, 16, 36, 61};
        int InterstitialShowGap = 30;
        bool IsMopubEnabled = true;
    };

    static constexpr const char* AssetName = "RCDefault/RCDefaultValues.json";

    RCDefaultValues() = delete;

    static const Data& Instance() { return Loaded(); }
    static std::vector<int> InterstitialRequestGaps() { return Loaded().InterstitalRequestGaps; }
    static std::vector<int> RewardedRequestGaps() { return Loaded().RewardedRequestGaps; }
    static int InterstitialShowGap() { return Loaded().InterstitialShowGap; }
    static void SetInterstitialShowGap(int gap) {
        Loaded();
        _data.Mutable().InterstitialShowGap = gap;
    }
    static bool IsMopubEnabled() { return Loaded().IsMopubEnabled; }

    // Replaces the values (tests, tools); counts as loaded.
    static void SetData(Data data) {
        _data = std::move(data);
        _loaded = true;
    }

private:
    static const Data& Loaded() {
        if (!_loaded.Get()) {
            _loaded = true;
            _data = Load();
        }
        return _data.Get();
    }

    static Data Load() {
        Data data;
        const auto path = engine::PackagedAssets::Resolve(AssetName);
        std::error_code error;
        const auto text = path && std::filesystem::exists(*path, error)
                              ? engine::PackagedAssets::ReadText(AssetName)
                              : std::nullopt;
        if (!text) {
            engine::log::Info("RCDefaultValues: no {}, the built-in ad defaults apply", AssetName);
            return data;
        }
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object()) {
            engine::log::Error("RCDefaultValues: {} is not a JSON object, the built-in ad defaults apply",
                               AssetName);
            return data;
        }
        ReadGaps(json, "InterstitalRequestGaps", data.InterstitalRequestGaps);
        ReadGaps(json, "RewardedRequestGaps", data.RewardedRequestGaps);
        if (auto it = json.find("InterstitialShowGap"); it != json.end()) {
            if (it->is_number_integer()) {
                data.InterstitialShowGap = it->get<int>();
            } else {
                engine::log::Error("RCDefaultValues: \"InterstitialShowGap\" is not an integer; kept {}",
                                   data.InterstitialShowGap);
            }
        }
        if (auto it = json.find("IsMopubEnabled"); it != json.end()) {
            if (it->is_boolean()) {
                data.IsMopubEnabled = it->get<bool>();
            } else {
                engine::log::Error("RCDefaultValues: \"IsMopubEnabled\" is not a flag; kept the default");
            }
        }
        return data;
    }

    static void ReadGaps(const nlohmann::json& json, const char* key, std::vector<int>& gaps) {
        auto it = json.find(key);
        if (it == json.end()) return;
        std::vector<int> read;
        bool valid = it->is_array() && !it->empty();
        if (valid) {
            for (const auto& v : *it) {
                if (!v.is_number_integer()) {
                    valid = false;
                    break;
                }
                read.push_back(v.get<int>());
            }
        }
        if (!valid) {
            engine::log::Error(
                "RCDefaultValues: \"{}\" is not a non-empty list of integers; kept the default", key);
            return;
        }
        gaps = std::move(read);
    }

    static inline engine::StaticValue<bool> _loaded{false};
    static inline engine::StaticValue<Data> _data{};
};

}  // namespace OrvikConfig
