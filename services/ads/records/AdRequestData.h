#pragma once
// The request state of one ad unit, held per unit id in the mediation wrapper's request maps.
// Reset() forgets the state but does not stop the request routine: callers stop it first.

#include <memory>

#include "engine/tasks/TaskHandle.h"
#include "services/ads/records/AdRequestFillData.h"
#include "services/ads/records/AdRequestStatus.h"

namespace Vantora::Qarvel {

class AdRequestData {
public:
    AdRequestData(AdRequestStatus requestStatus, engine::TaskHandle requestRoutine)
        : requestStatus(requestStatus), requestRoutine(std::move(requestRoutine)) {}

    void Reset() {
        requestStatus = AdRequestStatus::NONE;
        requestRoutine = {};
        fillData.reset();
        reqStartTime = -1;
    }

    AdRequestStatus requestStatus;
    // The running request routine of this unit (a task on the mediation task host), or empty.
    engine::TaskHandle requestRoutine;
    // Unscaled time in seconds at which the last load request was sent; -1 when none.
    float reqStartTime = -1;
    // The fill record of the current load, or null.
    std::shared_ptr<AdRequestFillData> fillData;
};

}  // namespace Vantora::Qarvel
