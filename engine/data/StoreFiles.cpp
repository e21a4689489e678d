/*
 * Carries out the store's file work as thin wrappers over POSIX calls, with errors reported
 * through the return value. The calls suit one order for replacing a file: make a temporary,
 * write, sync, close, rename, then sync the directory. Data has to be synced before the rename, or
 * a crash could leave the final name on incomplete contents.
 */
#include "engine/data/StoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {

namespace fs = std::filesystem;

StoreFiles::ReadResult StoreFiles::Read(const fs::path& file, std::uintmax_t maxBytes, std::string& out) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat info {};
    ReadResult result = ReadResult::Ok;
    // Asked of the open descriptor, so the answer concerns the very file being read. A directory
    // opens read-only without error and is turned away here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) result = ReadResult::Failed;
    out.clear();
    char buf[16384];
    while (result == ReadResult::Ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = ReadResult::Failed;
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        // Stops a block past the limit, so a huge file costs no more than that.
        if (out.size() > maxBytes) result = ReadResult::TooLarge;
    }
    ::close(fd);
    // No caller sees part of a file. When the open itself fails, out keeps its old contents, as
    // that return comes before the clear.
    if (result != ReadResult::Ok) out.clear();
    return result;
}

// mkostemp writes the name it made into the string's own buffer, so the caller can rename or
// remove that path later.
int StoreFiles::CreateTemp(std::string& pathTemplate) { return ::mkostemp(pathTemplate.data(), O_CLOEXEC); }

bool StoreFiles::WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than offered: if 4096 of 10000 go out, the next turn offers
        // the remaining 5904.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool StoreFiles::Sync(int fd) { return ::fsync(fd) == 0; }

bool StoreFiles::Close(int fd) { return ::close(fd) == 0; }

bool StoreFiles::Rename(const fs::path& from, const fs::path& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

bool StoreFiles::RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // These two errors mean the flag or the call is unsupported; others, EEXIST among them, are
    // final.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot refuse to replace; check first instead.
    std::error_code ec;
    // A check that itself fails counts as existing, so doubt never leads to a replacement.
    if (fs::exists(to, ec) || ec) {
        errno = EEXIST;
        return false;
    }
    return Rename(from, to);
}

bool StoreFiles::Remove(const fs::path& file) { return ::unlink(file.c_str()) == 0; }

// A rename makes the new file durable only once the directory entry itself is flushed.
void StoreFiles::SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

StoreFiles& StoreFiles::System() {
    static StoreFiles files;
    return files;
}

}  // namespace engine
