#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The file operations of the file-backed preference store, one virtual call each, so a test can
// watch their order or make any of them fail. Failures return false (or -1) with errno set.
class StoreFiles {
public:
    enum class ReadResult { Ok, Missing, TooLarge, Failed };

    virtual ~StoreFiles() = default;

    // The whole file into `out`; TooLarge (reading no more than a block past it) beyond `maxBytes`.
    virtual ReadResult Read(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& out);
    // A new file from `pathTemplate` (ending in XXXXXX, replaced by the name made); its descriptor or -1.
    virtual int CreateTemp(std::string& pathTemplate);
    virtual bool WriteAll(int fd, std::string_view bytes);
    virtual bool Sync(int fd);
    virtual bool Close(int fd);
    // Replaces `to` when it exists.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Never replaces: fails with EEXIST when `to` exists.
    virtual bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual bool Remove(const std::filesystem::path& file);
    virtual void SyncDirectory(const std::filesystem::path& dir);

    // The real file system.
    static StoreFiles& System();
};

}  // namespace engine
