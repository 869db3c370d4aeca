#pragma once
// Whole-file reads and crash-safe whole-file replacement.
//
// WriteFileAtomically() writes "<file>.tmp-<pid>" in the target's folder, fsyncs it, renames it
// over the target and fsyncs the folder, so after a crash or power loss the target holds either
// the old bytes or the new ones, never a mix. On any failure before the rename it removes the
// temporary file, logs an error and returns false; the old file is untouched. A failed fsync of
// the folder after the rename is logged as a warning and still returns true: the new content is
// in place, only its durability across a power loss is uncertain.
//
// The temporary file is created exclusively (O_EXCL, never through a symlink); a stale one left
// by a killed process with the same pid is removed first. Two threads of one process must not
// write the same target at once. New files get mode 0666 minus the umask, like any created file.
//
// ReadFile() returns the file's bytes, or nullopt when it cannot be read; a missing file is the
// normal first-run case and is not logged, other failures are.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
