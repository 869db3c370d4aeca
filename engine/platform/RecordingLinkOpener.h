#pragma once
// A link opener for tests: keeps every link it is given, starts nothing, and answers with
// `Result` (true unless a test wants a failing platform).

#include <string>
#include <vector>

#include "engine/platform/LinkOpener.h"

namespace engine {

class RecordingLinkOpener final : public ILinkOpener {
public:
    bool Open(const std::string& url) override {
        _opened.push_back(url);
        return Result;
    }
    const std::vector<std::string>& Opened() const { return _opened; }

    bool Result = true;

private:
    std::vector<std::string> _opened;
};

}  // namespace engine
