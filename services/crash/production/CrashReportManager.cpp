#include "services/crash/production/CrashReportManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "services/crash/sdk/LocalCrashReportSdk.h"

namespace Vantora::Qarvel::Production {
namespace {

// The exception's dynamic type as a reader would write it ("std::runtime_error").
std::string TypeName(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace

CrashReportManager::CrashReportManager(std::shared_ptr<ICrashReportSdk> sdk)
    : _sdk(sdk ? std::move(sdk) : std::make_shared<LocalCrashReportSdk>()) {}

void CrashReportManager::Initialize() {
    if (!initCalled) {
        _initializeFinish = FirebaseManager::OnInitializeFinish.Subscribe(
            [this](FirebaseInitializeStatus status) { Handle_InitializeFinish(status); });
    }
    switch (FirebaseManager::InitializeStatus()) {
        case FirebaseInitializeStatus::Initialized:
        case FirebaseInitializeStatus::InitializeError:
            Handle_InitializeFinish(FirebaseManager::InitializeStatus());
            break;
        case FirebaseInitializeStatus::None:
            FirebaseManager::Initialize();
            break;
        case FirebaseInitializeStatus::Initializing:
            break;
    }
    initCalled = true;
}

void CrashReportManager::LogException(const std::exception& exception) {
    _sdk->LogException(TypeName(exception), exception.what());
}

void CrashReportManager::Handle_InitializeFinish(FirebaseInitializeStatus initStatus) {
    _initialized = initStatus == FirebaseInitializeStatus::Initialized;
}

}  // namespace Vantora::Qarvel::Production
