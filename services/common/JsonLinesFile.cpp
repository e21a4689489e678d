/*
 * Appends JSON objects as lines to a file that is opened at the first append, not at construction.
 * Append holds the mutex from the size check through the flush; OpenLocked and RotateLocked rely
 * on that lock and do not take it themselves. size_ tracks the file's length, so deciding on a
 * rotation needs no disk query.
 */
#include "services/common/JsonLinesFile.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Debug.h"

namespace services {

namespace fs = std::filesystem;

JsonLinesFile::JsonLinesFile(fs::path file, std::size_t limitBytes) : file_(std::move(file)), limitBytes_(limitBytes) {}

JsonLinesFile::~JsonLinesFile() {
    if (out_) std::fclose(out_);
}

fs::path JsonLinesFile::RotatedPath() const { return fs::path(file_.string() + ".1"); }

bool JsonLinesFile::Append(const nlohmann::ordered_json& object) {
    // Replacement characters keep one odd byte in a value from costing the whole line.
    const std::string line = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    // The line break counts toward the size. Without this test an oversized line would rotate the
    // file and still not fit in the fresh one.
    if (line.size() > limitBytes_) {
        engine::Debug::LogWarning(file_.filename().string() + ": a line of " + std::to_string(line.size()) +
                                  " bytes is over the file limit and was dropped");
        return false;
    }
    if (!out_ && !OpenLocked()) return false;
    // With a limit of 100 and 90 bytes in the file, a 20-byte line rotates first, while a 10-byte
    // line fits exactly.
    if (size_ + line.size() > limitBytes_) {
        RotateLocked();
        if (!out_ && !OpenLocked()) return false;
    }
    if (std::fwrite(line.data(), 1, line.size(), out_) != line.size() || std::fflush(out_) != 0) {
        if (!reportedFailure_)
            engine::Debug::LogError(file_.string() + ": cannot write: " + std::strerror(errno));
        reportedFailure_ = true;
        return false;
    }
    size_ += line.size();
    return true;
}

bool JsonLinesFile::OpenLocked() {
    std::error_code ec;
    if (!file_.parent_path().empty()) fs::create_directories(file_.parent_path(), ec);
    out_ = std::fopen(file_.c_str(), "ae");
    if (!out_) {
        if (!reportedFailure_) engine::Debug::LogError(file_.string() + ": cannot open: " + std::strerror(errno));
        reportedFailure_ = true;
        return false;
    }
    // Append mode keeps earlier content, so counting starts from the length already on disk.
    const auto size = fs::file_size(file_, ec);
    size_ = ec ? 0 : static_cast<std::size_t>(size);
    return true;
}

// Expects out_ to be open and leaves it null, which makes Append open the fresh file.
void JsonLinesFile::RotateLocked() {
    std::fclose(out_);
    out_ = nullptr;
    std::error_code ec;
    fs::rename(file_, RotatedPath(), ec);
    if (ec) {
        // Without a rename the only bounded choice left is to start the file over.
        engine::Debug::LogWarning(file_.string() + ": cannot rotate (" + ec.message() + "); starting it over");
        fs::remove(file_, ec);
    }
}

}  // namespace services
