/*
 * Ties an in-memory preference store to one JSON file. Construction clears leftover temp files,
 * loads the file and records the store's revision; from then on a differing revision means there
 * are unsaved changes. Save and the destructor rely on that comparison. A file that cannot be used
 * is moved aside, and if that fails a flag blocks later saves.
 */
#include "engine/data/FilePrefStore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/data/DurableFile.h"
#include "engine/data/PrefFileFormat.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Errno() { return std::strerror(errno); }

}  // namespace

fs::path FilePrefStore::DefaultDirectory() {
    // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "lanesplit";
    const char* home = std::getenv("HOME");
    // With HOME unset or empty, the path is relative to the current directory.
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "lanesplit";
}

FilePrefStore::FilePrefStore() : FilePrefStore(DefaultDirectory()) {}

FilePrefStore::FilePrefStore(fs::path directory, StoreFiles& files)
    : files_(files), directory_(std::move(directory)), file_(directory_ / kFileName) {
    // The cleanup lists the directory, so it runs only once that exists. It also has to come
    // before this store's first save, whose temp file would match.
    if (EnsureDirectory()) RemoveStaleTempFiles();
    Load();
    // Taken after Load, so that filling the store from the file does not count as an unsaved
    // change.
    savedRevision_ = Revision();
}

// The check keeps an unchanged store from creating a file on exit, which Save would do if the file
// is missing. During destruction the call resolves to this class's Save, not to an override in a
// derived class.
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
void FilePrefStore::RemoveStaleTempFiles() const { DurableFile::RemoveStaleTempFiles(file_, files_); }

void FilePrefStore::Load() {
    std::string text;
    switch (files_.Read(file_, kMaxFileBytes, text)) {
        // A missing file is the normal first start, so the store stays empty without a warning.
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
    // Reached only when the whole text was read successfully, so a damaged file never fills the
    // store in part.
    Replace(std::move(*entries));
}

// `reason` continues a sentence that begins with the file's path, such as "is damaged".
void FilePrefStore::MoveAside(const std::string& reason) {
    std::string error;
    if (const auto target = DurableFile::MoveAside(file_, error, files_)) {
        Debug::LogWarning("Preferences: " + file_.string() + " " + reason + "; kept as " + target->string() +
                          ", starting from defaults");
        return;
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
    // An unchanged store is still written when its file has gone. If the existence check itself
    // fails, it yields false and the save goes ahead.
    if (Revision() == savedRevision_ && fs::exists(file_, ec)) return;
    const std::string text = PrefFileFormat::Write(All());
    // It could not be read back: keep the last good file instead.
    if (text.size() > kMaxFileBytes) {
        Debug::LogError("Preferences: not saved, " + std::to_string(text.size()) + " bytes is more than the " +
                        std::to_string(kMaxFileBytes) + " a store may have");
        return;
    }
    if (!EnsureDirectory()) return;
    // The revision advances only on success, so after a failed write the next Save, or the
    // destructor, tries again.
    if (WriteAtomically(text)) savedRevision_ = Revision();
}

bool FilePrefStore::WriteAtomically(const std::string& text) const {
    std::string error;
    if (DurableFile::WriteAtomically(file_, text, error, files_)) return true;
    Debug::LogError("Preferences: " + error);
    return false;
}

}  // namespace engine
