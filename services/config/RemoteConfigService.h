#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "services/config/ConfigDocument.h"

namespace services {

struct RemoteConfigSettings {
    // Where the document comes from: an http://, https:// or file:// URL. Empty: offline.
    std::string url;
    // The last good document, kept so a launch without the network starts from it. Empty: none.
    std::filesystem::path cacheFile;
    double timeoutSeconds = 5;
    std::size_t maxDocumentBytes = 256 * 1024;
};

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
// How the fetch task itself ended (a failed fetch still completes).
enum class FetchTaskState { Completed, Cancelled, Faulted };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point fetchTime{};       // of the last successful fetch
    std::chrono::system_clock::time_point throttledEndTime{};  // no fetch before this
};

// Our remote-configuration service: default values, a fetch of the configuration document on a
// worker thread, activation of what was fetched, and string values by key. The active values are
// the last good document (fetched now, or cached on disk by an earlier launch) over the defaults.
// Everything but the fetch itself happens on the main thread, which polls for the fetch's end.
class RemoteConfigService {
public:
    // Checks a fetched document before it is kept; an empty text accepts it, anything else is the
    // reason it is refused. Runs on the fetch thread, so it must touch no shared state.
    using DocumentCheck = std::function<std::string(const ConfigDocument::Values&)>;

    explicit RemoteConfigService(RemoteConfigSettings settings = {});
    // Cancels a fetch under way and waits for its thread.
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // The service the game talks to: an offline one until the app installs its own.
    static void Use(std::unique_ptr<RemoteConfigService> service);
    static RemoteConfigService& Current();

    void SetDefaults(ConfigDocument::Values defaults);
    void SetDocumentCheck(DocumentCheck check);

    // Starts asking the source for the document (always, whatever was fetched before). False when
    // a fetch is still under way.
    bool FetchAsync();
    bool IsFetching() const { return fetching_; }
    // Once per fetch, on the main thread: how it ended, after logging why when it failed.
    std::optional<FetchTaskState> PollFetch();

    // The fetched document becomes the active one; false when nothing new was fetched.
    bool Activate();
    // The active value, else the default, else empty.
    std::string GetString(const std::string& key) const;
    const ConfigInfo& Info() const { return info_; }
    const RemoteConfigSettings& Settings() const { return settings_; }

private:
    struct Result {
        FetchTaskState state = FetchTaskState::Completed;
        LastFetchStatus status = LastFetchStatus::Failure;
        FetchFailureReason reason = FetchFailureReason::Error;
        std::optional<ConfigDocument::Values> document;
        double retryAfterSeconds = 0;
        std::string warning;  // one line for the log; empty when there is nothing to warn about
        std::string note;     // an info line
        std::string cacheError;
    };

    void LoadCache();
    void SetCacheAside(const std::string& reason);
    void Finish(Result result);
    void Post(Result result);
    static Result Faulted(const std::string& why);
    // On the worker thread.
    Result FetchChecked(const DocumentCheck& check) const;
    Result Fetch() const;
    void WriteCache(const ConfigDocument::Values& document, Result& result) const;

    RemoteConfigSettings settings_;
    DocumentCheck check_;
    ConfigDocument::Values defaults_;
    std::optional<ConfigDocument::Values> active_;
    std::optional<ConfigDocument::Values> fetched_;
    bool activeFromCache_ = false;
    ConfigInfo info_;

    std::thread worker_;
    std::atomic<bool> cancel_{false};
    bool fetching_ = false;
    std::mutex resultMutex_;
    std::optional<Result> result_;  // guarded by resultMutex_
};

}  // namespace services
