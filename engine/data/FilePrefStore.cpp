#include "engine/data/FilePrefStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/data/PrefFileFormat.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

const std::string kTempPrefix = std::string(FilePrefStore::kFileName) + ".tmp-";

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
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

fs::path FilePrefStore::DefaultDirectory() {
    // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "lanesplit";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "lanesplit";
}

FilePrefStore::FilePrefStore() : FilePrefStore(DefaultDirectory()) {}

FilePrefStore::FilePrefStore(fs::path directory)
    : directory_(std::move(directory)), file_(directory_ / kFileName) {
    if (EnsureDirectory()) RemoveStaleTempFiles();
    Load();
    savedRevision_ = Revision();
}

FilePrefStore::~FilePrefStore() {
    if (Revision() != savedRevision_) Save();
}

bool FilePrefStore::EnsureDirectory() const {
    std::error_code ec;
    fs::create_directories(directory_, ec);
    if (ec) {
        Debug::LogError("Preferences: cannot create " + directory_.string() + ": " + ec.message());
        return false;
    }
    return true;
}

// Left behind by a save that was cut short; the real file is intact.
void FilePrefStore::RemoveStaleTempFiles() const {
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(directory_, ec)) {
        const std::string name = item.path().filename().string();
        if (name.rfind(kTempPrefix, 0) == 0) fs::remove(item.path(), ec);
    }
}

void FilePrefStore::Load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) {
        if (ec) MoveAside("cannot be inspected: " + ec.message());
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        MoveAside("cannot be read");
        return;
    }
    auto entries = PrefFileFormat::Read(text.str());
    if (!entries) {
        MoveAside("is damaged");
        return;
    }
    Replace(std::move(*entries));
}

void FilePrefStore::MoveAside(const std::string& reason) {
    const std::string base = file_.string() + ".damaged-" + Timestamp();
    for (int n = 1; n < 1000; ++n) {
        const fs::path target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        if (RenameNoReplace(file_, target)) {
            Debug::LogWarning("Preferences: " + file_.string() + " " + reason + "; kept as " + target.string() +
                              ", starting from defaults");
            return;
        }
        if (errno != EEXIST) break;
    }
    keepDamagedFile_ = true;
    Debug::LogError("Preferences: " + file_.string() + " " + reason +
                    " and could not be moved aside; it will not be overwritten");
}

void FilePrefStore::Save() {
    if (keepDamagedFile_) {
        Debug::LogError("Preferences: not saved, " + file_.string() + " holds a damaged store that is kept");
        return;
    }
    std::error_code ec;
    if (Revision() == savedRevision_ && fs::exists(file_, ec)) return;
    if (!EnsureDirectory()) return;
    if (WriteAtomically(PrefFileFormat::Write(All()))) savedRevision_ = Revision();
}

bool FilePrefStore::WriteAtomically(const std::string& text) const {
    std::string temp = (directory_ / (kTempPrefix + "XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Debug::LogError("Preferences: cannot create a temp file in " + directory_.string() + ": " + Errno());
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    std::string failure = ok ? "" : Errno();
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = Errno();
    }
    if (ok && ::rename(temp.c_str(), file_.c_str()) != 0) {
        ok = false;
        failure = Errno();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Debug::LogError("Preferences: cannot write " + file_.string() + ": " + failure);
        return false;
    }
    SyncDirectory(directory_);
    return true;
}

}  // namespace engine
