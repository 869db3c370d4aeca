#pragma once
// The one start-up of the event backend, shared by the event analytics and the crash reports:
// whichever initialises first starts the SDK's asynchronous dependency check; both hear the end
// through OnInitializeFinish.
//
//   None --Initialize()--> Initializing --check ends--> Initialized | InitializeError
//
// No transition leaves the two end states; a failed start-up is not retried.
//
// Threads: the SDK may run the check's continuation on a worker thread. The continuation only
// posts the result to the main thread (engine::MainThreadDispatcher), where, at the start of the
// next frame, the status is written and OnInitializeFinish is raised. So every flag of the
// start-up, here and in its subscribers, is written and read on the main thread only, and a
// result that arrives after its world is gone is dropped.
//
// State is per world (reset with it). The SDK is the local stand-in unless a test installs one
// with UseSdk before the first Initialize.

#include <memory>
#include <string>

#include "engine/core/WorldStatic.h"
#include "services/analytics/sdk/IEventSdk.h"

namespace Vantora::Qarvel::Production {

enum class FirebaseInitializeStatus { None = 0, Initializing = 1, Initialized = 2, InitializeError = 3 };

class FirebaseManager {
public:
    FirebaseManager() = delete;

    static inline engine::StaticEvent<FirebaseInitializeStatus> OnInitializeFinish;

    static FirebaseInitializeStatus InitializeStatus() { return _initializeStatus; }
    static void Initialize();

    static FirebaseLogLevel LogLevel();
    static void SetLogLevel(FirebaseLogLevel level);

    // The event SDK of this world (created on first use: the local stand-in).
    static const std::shared_ptr<IEventSdk>& Sdk();
    static void UseSdk(std::shared_ptr<IEventSdk> sdk);

private:
    static void Finish(DependencyStatus result);
    static void Log(const std::string&) {}

    static inline engine::StaticValue<FirebaseInitializeStatus> _initializeStatus{
        FirebaseInitializeStatus::None};
    static inline engine::StaticValue<std::shared_ptr<IEventSdk>> _sdk{};
};

}  // namespace Vantora::Qarvel::Production
