#pragma once
// The store rating: opens this application's page in the platform store.

namespace Vantora::Qarvel {

class IRatingSystem {
public:
    virtual ~IRatingSystem() = default;
    virtual void Rate() = 0;
    virtual void OpenRatePage() = 0;
};

}  // namespace Vantora::Qarvel
