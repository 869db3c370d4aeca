#pragma once
// The stored consent flag "QV_GDPR_CONSENT" (int): whether personal information may be
// collected. Absent reads true (1); any stored value but 0 reads true. Each write goes straight
// to the preference store; nothing keeps a copy.
//
// The flag reads true before the player has answered: that is what the ad layer hands the ad
// SDK at its first start on a first run. The consent dialog is asked for once the SDK is up, and
// the answer is stored here (ConsentFlow.h).

#include "engine/storage/PlayerPrefs.h"

namespace Vantora::Qarvel {

struct StoredConsent {
    static constexpr const char* Key = "QV_GDPR_CONSENT";

    static bool Get() { return engine::PlayerPrefs::GetInt(Key, 1) != 0; }
    static void Set(bool canCollect) { engine::PlayerPrefs::SetInt(Key, canCollect ? 1 : 0); }
};

}  // namespace Vantora::Qarvel
