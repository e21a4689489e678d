#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/data/StoreFiles.h"

namespace engine {

// Small files that must survive a crash whole: written atomically (temp file beside the target,
// fsync, rename, fsync of the directory) and, when found damaged, renamed aside rather than deleted.
// Every file call goes through `files` (the real file system unless a test injects faults).
// Nothing here throws; failures come back with the reason in `error`.
class DurableFile {
public:
    // Replaces `file` with `text`; the temp file is "<name>.tmp-XXXXXX" in the same directory.
    static bool WriteAtomically(const std::filesystem::path& file, const std::string& text, std::string& error,
                                StoreFiles& files = StoreFiles::System());
    // Renames `file` to "<file>.damaged-<date>-<time>" (or with "-2", "-3", … when taken) without ever
    // replacing another file; the new path, or nullopt with the reason in `error`.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error,
                                                          StoreFiles& files = StoreFiles::System());
    // The whole file; nullopt when it is missing, cannot be read or holds more than `maxBytes`.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes, std::string& error,
                                           StoreFiles& files = StoreFiles::System());
    // Removes "<name>.tmp-*" files a cut-short write left in the file's directory.
    static void RemoveStaleTempFiles(const std::filesystem::path& file, StoreFiles& files = StoreFiles::System());
    static std::string TempPrefix(const std::filesystem::path& file);
};

}  // namespace engine
