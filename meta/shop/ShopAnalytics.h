#pragma once
// The shop's analytics events: every one is sent with the funnel flag on and followed at once by
// "UI_Button_Meta_Funnel". Both start with "LevelIndex_LevelTag" (the level number, a blank and
// the level's tag; empty while there is no session) and "IsHeaven" (the integer 1 or 0); the
// funnel event names its event as "<event> 1" or "<event> 0" under "EventName_IsHeaven".

#include <cstdint>
#include <string>
#include <string_view>

#include "services/analytics/EventParameters.h"

namespace game::shop_analytics {

inline constexpr std::string_view kFunnelEvent = "UI_Button_Meta_Funnel";

// The session's money of that side: Score (heaven) or SecondaryScore (hell), 0 without a session.
int SessionMoney(bool heaven);

// "LevelIndex_LevelTag" alone.
Vantora::Qarvel::EventParameters LevelParameters();

// Sends `eventName` with "LevelIndex_LevelTag", "IsHeaven" and then `extra` (its key empty for
// none), then the funnel event with "ItemNo_CurrentMoney" = `funnelItemNoCurrentMoney`.
void Send(std::string_view eventName, bool heaven, std::string_view extraKey, std::string extraValue,
          std::string funnelItemNoCurrentMoney);

}  // namespace game::shop_analytics
