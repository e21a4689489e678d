#include "engine/data/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Errno() { return std::strerror(errno); }

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename makes the new file durable only once the directory entry itself is flushed.
void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Renames without ever replacing an existing file.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot refuse to replace; check first instead.
    std::error_code ec;
    if (fs::exists(to, ec) || ec) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::string DurableFile::TempPrefix(const fs::path& file) { return file.filename().string() + ".tmp-"; }

bool DurableFile::WriteAtomically(const fs::path& file, const std::string& text, std::string& error) {
    std::string temp = (file.parent_path() / (TempPrefix(file) + "XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create a temp file in " + file.parent_path().string() + ": " + Errno();
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    std::string failure = ok ? "" : Errno();
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = Errno();
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        failure = Errno();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = "cannot write " + file.string() + ": " + failure;
        return false;
    }
    SyncDirectory(file.parent_path());
    return true;
}

std::optional<fs::path> DurableFile::MoveAside(const fs::path& file, std::string& error) {
    const std::string base = file.string() + ".damaged-" + Timestamp();
    for (int n = 1; n < 1000; ++n) {
        const fs::path target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        if (RenameNoReplace(file, target)) return target;
        if (errno != EEXIST) break;
    }
    error = Errno();
    return std::nullopt;
}

std::optional<std::string> DurableFile::Read(const fs::path& file, std::size_t maxBytes, std::string& error) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    if (size > maxBytes) {
        error = "holds " + std::to_string(size) + " bytes, more than " + std::to_string(maxBytes);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text.str();
}

void DurableFile::RemoveStaleTempFiles(const fs::path& file) {
    const std::string prefix = TempPrefix(file);
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = item.path().filename().string();
        if (name.rfind(prefix, 0) == 0) fs::remove(item.path(), ec);
    }
}

}  // namespace engine
