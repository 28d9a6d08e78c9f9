// The few file operations the saved quote list needs, for POSIX and for Windows, without Qt.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace steel::quote::files {

enum class ReadStatus { Read, Missing, TooLarge, Failed };

struct Contents {
    ReadStatus status = ReadStatus::Failed;
    std::string bytes; // what was read; at most maxBytes
};

// Reads the whole file when it has at most maxBytes; never reads more than maxBytes + 1. Only
// a regular file is read: a folder, pipe or device in its place is Failed.
Contents readBounded(const std::filesystem::path& path, std::size_t maxBytes);

// Puts bytes in place of the target so that the target is always either the old file or the
// new one, whole: written to `temporary` (same folder), flushed to the disk, then renamed over
// the target. False when any step failed; the target is then as it was.
bool replaceFile(const std::filesystem::path& target, const std::filesystem::path& temporary,
                 std::string_view bytes);

// Renames `from` to `to` unless `to` exists already. False when nothing was moved.
bool moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

enum class LockState {
    Held,          // this lock file is ours until the LockFile ends
    HeldElsewhere, // another holder, in this or another process, has it
    Unavailable,   // the lock file cannot be made or locked (folder not writable, no locks)
};

// An advisory lock on a lock file, held from construction to destruction (or the end of the
// process): flock on POSIX, LockFileEx on Windows.
class LockFile {
  public:
    explicit LockFile(const std::filesystem::path& path);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    LockState state() const { return state_; }
    bool held() const { return state_ == LockState::Held; }

  private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int descriptor_ = -1;
#endif
    LockState state_ = LockState::Unavailable;
};

} // namespace steel::quote::files
