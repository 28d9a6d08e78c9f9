#include "quote/file_system.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace steel::quote::files {

Contents readBounded(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        const bool missing = !error || error == std::errc::no_such_file_or_directory ||
                             error == std::errc::not_a_directory;
        return {missing ? ReadStatus::Missing : ReadStatus::Failed, {}};
    }
    if (!std::filesystem::is_regular_file(status)) {
        return {ReadStatus::Failed, {}}; // a folder, a pipe or a device is not read at all
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {ReadStatus::Failed, {}};
    }
    Contents contents{ReadStatus::Read, {}};
    constexpr std::size_t kChunk = 1 << 16;
    std::string chunk(kChunk, '\0');
    while (in) {
        const std::size_t wanted = std::min(kChunk, maxBytes + 1 - contents.bytes.size());
        in.read(chunk.data(), static_cast<std::streamsize>(wanted));
        contents.bytes.append(chunk, 0, static_cast<std::size_t>(in.gcount()));
        if (contents.bytes.size() > maxBytes) {
            return {ReadStatus::TooLarge, {}};
        }
    }
    if (in.bad()) {
        return {ReadStatus::Failed, {}};
    }
    return contents;
}

#ifdef _WIN32

namespace {

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD piece =
            bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), piece, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

bool replaceFile(const std::filesystem::path& target, const std::filesystem::path& temporary,
                 std::string_view bytes) {
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool written = writeAll(file, bytes) && FlushFileBuffers(file);
    const bool closed = CloseHandle(file);
    if (!written || !closed ||
        !MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

bool moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when `to` exists.
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

LockFile::LockFile(const std::filesystem::path& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    handle_ = file;
    OVERLAPPED start{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
        state_ = LockState::Held;
    } else if (GetLastError() == ERROR_LOCK_VIOLATION) {
        state_ = LockState::HeldElsewhere;
    }
}

LockFile::~LockFile() {
    if (handle_ != nullptr) {
        CloseHandle(static_cast<HANDLE>(handle_)); // closing releases the lock
    }
}

#else

namespace {

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// After a rename, the folder's entry reaches the disk only when the folder is synced too.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

bool replaceFile(const std::filesystem::path& target, const std::filesystem::path& temporary,
                 std::string_view bytes) {
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return false;
    }
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

bool moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    // link() refuses an existing name, so no file is ever replaced; a file system without
    // hard links falls back to a check before the rename (the lock keeps other copies out).
    if (::link(from.c_str(), to.c_str()) == 0) {
        return ::unlink(from.c_str()) == 0;
    }
    if (errno == EEXIST) {
        return false;
    }
    std::error_code error;
    if (std::filesystem::exists(to, error) || error) {
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

LockFile::LockFile(const std::filesystem::path& path) {
    descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        return;
    }
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        state_ = LockState::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = LockState::HeldElsewhere;
    }
}

LockFile::~LockFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_); // closing releases the lock
    }
}

#endif

} // namespace steel::quote::files
