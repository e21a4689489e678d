/*
 * Replaces, reads and sets aside small files through a StoreFiles object. A write fills a temp
 * file and renames it over the target only after each earlier step succeeded, so a failure before
 * the rename leaves the old file in place. Error texts come from errno, which makes the moment it
 * is read part of the logic.
 */
#include "engine/data/DurableFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace engine {

namespace fs = std::filesystem;

namespace {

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

std::string DurableFile::TempPrefix(const fs::path& file) { return file.filename().string() + ".tmp-"; }

bool DurableFile::WriteAtomically(const fs::path& file, const std::string& text, std::string& error,
                                  StoreFiles& files) {
    // The temp file sits beside the target because a rename is atomic only within one file system.
    std::string temp = (file.parent_path() / (TempPrefix(file) + "XXXXXX")).string();
    const int fd = files.CreateTemp(temp);
    if (fd < 0) {
        error = "cannot create a temp file in " + file.parent_path().string() + ": " + Errno();
        return false;
    }
    // The data must be on disk before the rename makes it the file, or a crash could leave an
    // empty file under its name.
    bool ok = files.WriteAll(fd, text) && files.Sync(fd);
    // Taken before Close, which could overwrite errno.
    std::string failure = ok ? "" : Errno();
    // The descriptor is closed even after a failed write. A close error is reported only when
    // nothing failed earlier, so the first cause is kept.
    if (!files.Close(fd) && ok) {
        ok = false;
        failure = Errno();
    }
    if (ok && !files.Rename(temp, file)) {
        ok = false;
        failure = Errno();
    }
    if (!ok) {
        files.Remove(temp);
        error = "cannot write " + file.string() + ": " + failure;
        return false;
    }
    // A bare file name has an empty parent path, which means the current directory.
    files.SyncDirectory(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    return true;
}

std::optional<fs::path> DurableFile::MoveAside(const fs::path& file, std::string& error, StoreFiles& files) {
    const std::string base = file.string() + ".damaged-" + Timestamp();
    // The first try uses the bare name, later ones add "-2" up to "-999". Only a name already
    // taken leads to another try; for other errors a new name would not help.
    for (int n = 1; n < 1000; ++n) {
        const fs::path target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        if (files.RenameNoReplace(file, target)) return target;
        if (errno != EEXIST) break;
    }
    error = Errno();
    return std::nullopt;
}

std::optional<std::string> DurableFile::Read(const fs::path& file, std::size_t maxBytes, std::string& error,
                                             StoreFiles& files) {
    std::string text;
    switch (files.Read(file, maxBytes, text)) {
        case StoreFiles::ReadResult::Ok: return text;
        case StoreFiles::ReadResult::Missing: error = "does not exist"; break;
        case StoreFiles::ReadResult::TooLarge: error = "holds more than " + std::to_string(maxBytes) + " bytes"; break;
        case StoreFiles::ReadResult::Failed: error = "cannot be read: " + Errno(); break;
    }
    return std::nullopt;
}

// Call this while no write to the same file is under way, since that write's temp file matches the
// prefix too.
void DurableFile::RemoveStaleTempFiles(const fs::path& file, StoreFiles& files) {
    const std::string prefix = TempPrefix(file);
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    // When the directory cannot be opened, the error_code overload yields an end iterator and the
    // loop does nothing.
    for (const auto& item : fs::directory_iterator(dir, ec)) {
        const std::string name = item.path().filename().string();
        // True only when the name starts with the prefix: "prefs.json.tmp-ab12cd" goes, while
        // "prefs.json" and its ".damaged-" copies stay.
        if (name.rfind(prefix, 0) == 0) files.Remove(item.path());
    }
}

}  // namespace engine
