#pragma once
// Opening a link (a web page, a store page) with the desktop's link handler.
//
// `SystemLinkOpener` starts `<program> <url>` (program "xdg-open" unless told otherwise) with
// posix_spawnp and an argument vector: the URL is one argument of the started program and never
// passes through a shell, so no character of it (";", "$(...)", quotes, blanks) can change what
// runs. The program is looked up on PATH like any command; the environment is inherited. Open()
// returns once the program has started; the child is reaped by a detached thread, so a run that
// opens many links leaves no zombies. Whether the handler then finds an application for the link
// is the desktop's business (an unknown scheme is reported by the handler, not here).
//
// Only links that pass IsOpenableUrl() are handed over; anything else is logged and refused, so a
// text that begins with "-" can never be read by the handler as one of its options.
//
// Tests never want a real handler: they install a `RecordingLinkOpener` (Links::Install) or
// start a harmless program of their own with `waitForExit` set, which makes Open() wait for the
// program and keep its exit status.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    // Hands `url` to the link handler; false when it could not be handed over (logged).
    virtual bool Open(const std::string& url) = 0;
};

// The longest link handed to another program.
inline constexpr std::size_t MaxUrlLength = 8192;

// An absolute URL: a scheme (a letter, then letters, digits, "+", "-" or "."), a ":", then a
// non-empty rest; at most MaxUrlLength bytes; no control characters, blanks or bytes above 0x7E
// anywhere (they belong percent-encoded).
bool IsOpenableUrl(std::string_view url);

class SystemLinkOpener final : public ILinkOpener {
public:
    explicit SystemLinkOpener(std::string program = "xdg-open", bool waitForExit = false);

    bool Open(const std::string& url) override;

    // With `waitForExit`: the exit status of the program the last Open() started (nullopt when
    // it did not start or ended by a signal).
    std::optional<int> LastExitStatus() const { return _lastExitStatus; }

private:
    std::string _program;
    bool _waitForExit;
    std::optional<int> _lastExitStatus;
};

}  // namespace engine
