#pragma once
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

// An append-only log of JSON objects, one a line, that never grows without bound: when a line
// would take the file past `limitBytes`, the file becomes "<name>.1" (replacing the older one) and
// a fresh file starts, so the two together hold at most twice the limit. Each line is flushed as
// it is written, so a crash loses at most the line being written. Safe to use from any thread.
class JsonLinesFile {
public:
    static constexpr std::size_t kDefaultLimitBytes = 1 << 20;

    JsonLinesFile(std::filesystem::path file, std::size_t limitBytes = kDefaultLimitBytes);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // False (logged once per kind of failure) when the line could not be written; a single line
    // longer than the limit is dropped.
    bool Append(const nlohmann::ordered_json& object);

    const std::filesystem::path& path() const { return file_; }
    std::filesystem::path RotatedPath() const;

private:
    bool OpenLocked();
    void RotateLocked();

    std::filesystem::path file_;
    std::size_t limitBytes_;
    std::mutex mutex_;
    std::FILE* out_ = nullptr;
    std::size_t size_ = 0;
    bool reportedFailure_ = false;
};

}  // namespace services
