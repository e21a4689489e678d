#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/data/MemoryPrefStore.h"
#include "engine/data/StoreFiles.h"

namespace engine {

// Preferences kept in one human-readable JSON file, `prefs.json` in the store's directory.
// Loaded once at construction; Save() replaces the file atomically (temp file, fsync, rename,
// fsync of the directory), so a crash leaves either the old or the new store. A file that cannot
// be read (or is larger than kMaxFileBytes) is renamed aside to `prefs.json.damaged-<date>-<time>`
// and the store starts empty; when it cannot be renamed, nothing is saved over it. A store that
// would write more than kMaxFileBytes is not saved. Nothing here throws; failures are logged.
class FilePrefStore : public MemoryPrefStore {
public:
    static constexpr const char* kFileName = "prefs.json";
    // A real store is a few kilobytes; this bounds what a damaged or planted file can cost to load.
    static constexpr std::uintmax_t kMaxFileBytes = 2 << 20;

    // $XDG_DATA_HOME/lanesplit, else ~/.local/share/lanesplit.
    static std::filesystem::path DefaultDirectory();

    FilePrefStore();
    // `files` must outlive the store (tests pass one that fails on purpose).
    explicit FilePrefStore(std::filesystem::path directory, StoreFiles& files = StoreFiles::System());
    // Writes changes not yet saved.
    ~FilePrefStore() override;

    void Save() override;
    const std::filesystem::path& FilePath() const { return file_; }

private:
    bool EnsureDirectory() const;
    void RemoveStaleTempFiles() const;
    void Load();
    void MoveAside(const std::string& reason);
    bool WriteAtomically(const std::string& text) const;

    StoreFiles& files_;
    std::filesystem::path directory_;
    std::filesystem::path file_;
    std::uint64_t savedRevision_ = 0;
    // Set when a damaged file could not be moved aside: saving would destroy it.
    bool keepDamagedFile_ = false;
};

}  // namespace engine
