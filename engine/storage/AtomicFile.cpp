/*
 * Replaces a file by filling a temporary sibling and renaming it into place, and reads whole files
 * back. Descriptors sit in an owner that closes them on early returns, and failures go to the log.
 * The write steps run in a fixed order: write, fsync, close, rename, then fsync of the folder.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

// Closes the descriptor when it goes out of scope; Close() reports the result once.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    bool Close() {
        // Ownership ends before the close, so the destructor won't close the same number again,
        // even when this close fails.
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take fewer bytes than asked: with 10 left and 4 accepted, the loop goes on
        // with the last 6.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

int OpenExclusive(const std::filesystem::path& temp) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int fd = ::open(temp.c_str(), flags, 0666);
    if (fd < 0 && errno == EEXIST) {
        // Left behind by a killed process that had our pid.
        ::unlink(temp.c_str());
        fd = ::open(temp.c_str(), flags, 0666);
    }
    return fd;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(::getpid());

    // The error is passed in by value because unlink() may change errno before the message is
    // made.
    auto fail = [&](const char* step, int error, bool removeTemp) {
        if (removeTemp) ::unlink(temp.c_str());
        log::Error("cannot write '{}': {} failed: {}", file.string(), step, ErrnoText(error));
        return false;
    };

    FileDescriptor fd(OpenExclusive(temp));
    if (!fd.Valid()) return fail("creating the temporary file", errno, false);
    if (!WriteAll(fd.Get(), bytes)) return fail("writing", errno, true);
    // The data must reach the disk before the rename; otherwise a power loss could leave the
    // target's name on incomplete content.
    if (::fsync(fd.Get()) != 0) return fail("fsync", errno, true);
    if (!fd.Close()) return fail("closing", errno, true);
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail("renaming over the target", errno, true);

    // Make the rename itself durable.
    std::filesystem::path folder = file.parent_path();
    // A bare name like "save.dat" has no parent path, and its folder is the working directory.
    if (folder.empty()) folder = ".";
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid() || ::fsync(dir.Get()) != 0) {
        log::Warn("wrote '{}' but could not fsync its folder: {}", file.string(), ErrnoText(errno));
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        if (errno != ENOENT) log::Error("cannot read '{}': {}", file.string(), ErrnoText(errno));
        return std::nullopt;
    }
    std::string bytes;
    struct stat info {};
    // The size is just a hint for reserving memory; the loop reads until end of file, so a file
    // that grows or reports size 0 is still read in full.
    if (::fstat(fd.Get(), &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            log::Error("cannot read '{}': {}", file.string(), ErrnoText(errno));
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

}  // namespace engine
