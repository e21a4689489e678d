#include "engine/data/FilePrefStore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/core/Debug.h"
#include "engine/data/PrefFileFormat.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

const std::string kTempPrefix = std::string(FilePrefStore::kFileName) + ".tmp-";

std::string Errno() { return std::strerror(errno); }

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

}  // namespace

fs::path FilePrefStore::DefaultDirectory() {
    // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "lanesplit";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "lanesplit";
}

FilePrefStore::FilePrefStore() : FilePrefStore(DefaultDirectory()) {}

FilePrefStore::FilePrefStore(fs::path directory, StoreFiles& files)
    : files_(files), directory_(std::move(directory)), file_(directory_ / kFileName) {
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
        if (name.rfind(kTempPrefix, 0) == 0) files_.Remove(item.path());
    }
}

void FilePrefStore::Load() {
    std::string text;
    switch (files_.Read(file_, kMaxFileBytes, text)) {
        case StoreFiles::ReadResult::Missing: return;
        case StoreFiles::ReadResult::TooLarge:
            MoveAside("is larger than " + std::to_string(kMaxFileBytes) + " bytes");
            return;
        case StoreFiles::ReadResult::Failed:
            MoveAside("cannot be read: " + Errno());
            return;
        case StoreFiles::ReadResult::Ok: break;
    }
    auto entries = PrefFileFormat::Read(text);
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
        if (files_.RenameNoReplace(file_, target)) {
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
    const std::string text = PrefFileFormat::Write(All());
    // It could not be read back: keep the last good file instead.
    if (text.size() > kMaxFileBytes) {
        Debug::LogError("Preferences: not saved, " + std::to_string(text.size()) + " bytes is more than the " +
                        std::to_string(kMaxFileBytes) + " a store may have");
        return;
    }
    if (!EnsureDirectory()) return;
    if (WriteAtomically(text)) savedRevision_ = Revision();
}

bool FilePrefStore::WriteAtomically(const std::string& text) const {
    std::string temp = (directory_ / (kTempPrefix + "XXXXXX")).string();
    const int fd = files_.CreateTemp(temp);
    if (fd < 0) {
        Debug::LogError("Preferences: cannot create a temp file in " + directory_.string() + ": " + Errno());
        return false;
    }
    // The data must be on disk before the rename makes it the store, or a crash could leave an
    // empty file under the store's name.
    bool ok = files_.WriteAll(fd, text) && files_.Sync(fd);
    std::string failure = ok ? "" : Errno();
    if (!files_.Close(fd) && ok) {
        ok = false;
        failure = Errno();
    }
    if (ok && !files_.Rename(temp, file_)) {
        ok = false;
        failure = Errno();
    }
    if (!ok) {
        files_.Remove(temp);
        Debug::LogError("Preferences: cannot write " + file_.string() + ": " + failure);
        return false;
    }
    files_.SyncDirectory(directory_);
    return true;
}

}  // namespace engine
