/*
 * Serves configuration strings from an active document laid over defaults, and refreshes that
 * document in the background. The constructor loads the cache; FetchAsync starts a worker that
 * downloads, checks and caches a document, then leaves a Result under resultMutex_. The main
 * thread must call PollFetch to take that Result, which joins the worker and lets Finish update
 * the state. A fetched document changes no value until Activate is called.
 */
#include "services/config/RemoteConfigService.h"

#include <system_error>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/data/DurableFile.h"
#include "services/config/HttpFetch.h"

namespace services {

namespace {

// Used when a 429 answer names no positive waiting time.
constexpr double kDefaultThrottleSeconds = 60;

std::unique_ptr<RemoteConfigService>& Installed() {
    static std::unique_ptr<RemoteConfigService> service = std::make_unique<RemoteConfigService>();
    return service;
}

}  // namespace

RemoteConfigService::RemoteConfigService(RemoteConfigSettings settings) : settings_(std::move(settings)) {
    if (!settings_.url.empty()) HttpFetch::GlobalInit();  // before any thread can race to it
    // No document check is set yet at this point, which is why SetDocumentCheck looks at a cached
    // document again.
    LoadCache();
}

RemoteConfigService::~RemoteConfigService() {
    // Set before the join, so a running transfer can stop early instead of using up its timeout.
    // The join is required because the worker uses this object's members.
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void RemoteConfigService::Use(std::unique_ptr<RemoteConfigService> service) {
    // Destroying the replaced service may block here until its worker has ended.
    Installed() = service ? std::move(service) : std::make_unique<RemoteConfigService>();
}

RemoteConfigService& RemoteConfigService::Current() { return *Installed(); }

void RemoteConfigService::LoadCache() {
    const auto& file = settings_.cacheFile;
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) return;
    engine::DurableFile::RemoveStaleTempFiles(file);
    std::string error;
    // Both steps are given the same error, so a failure of either falls through to SetCacheAside
    // with its reason.
    if (const auto text = engine::DurableFile::Read(file, settings_.maxDocumentBytes, error))
        if (auto values = ConfigDocument::Parse(*text, error)) {
            active_ = std::move(values);
            activeFromCache_ = true;
            return;
        }
    SetCacheAside(error);
}

void RemoteConfigService::SetCacheAside(const std::string& reason) {
    std::string error;
    if (const auto target = engine::DurableFile::MoveAside(settings_.cacheFile, error))
        engine::Debug::LogWarning("Remote config: the cached configuration " + reason + "; set aside as " +
                                  target->string() + ", using the defaults");
    else
        engine::Debug::LogWarning("Remote config: the cached configuration " + reason +
                                  " and cannot be set aside (" + error + "); using the defaults");
}

void RemoteConfigService::SetDefaults(ConfigDocument::Values defaults) { defaults_ = std::move(defaults); }

void RemoteConfigService::SetDocumentCheck(DocumentCheck check) {
    // Install the check before FetchAsync: a worker keeps the copy it started with. A document
    // activated from a fetch is not checked again here.
    check_ = std::move(check);
    // A cache that reads as a document may still hold what the game cannot use.
    if (!check_ || !activeFromCache_ || !active_) return;
    if (const std::string refused = check_(*active_); !refused.empty()) {
        active_.reset();
        activeFromCache_ = false;
        SetCacheAside(refused);
    }
}

bool RemoteConfigService::FetchAsync() {
    // fetching_ stays true until PollFetch has taken the result, not just until the worker ends,
    // so a caller that never polls cannot start another fetch.
    if (fetching_) return false;
    fetching_ = true;
    cancel_ = false;
    // A throttled request still returns true and delivers its result through PollFetch like a real
    // fetch. Its retryAfterSeconds stays 0, so Finish does not push the end of the throttle
    // further out.
    if (std::chrono::system_clock::now() < info_.throttledEndTime) {
        Result throttled;
        throttled.reason = FetchFailureReason::Throttled;
        throttled.note = "Remote config: not asking again before the throttle ends";
        Post(std::move(throttled));
        return true;
    }
    try {
        // The check is copied so that a later SetDocumentCheck cannot change it under the worker.
        // PollFetch has already joined the previous thread; assigning over a joinable one would
        // terminate the program.
        worker_ = std::thread([this, check = check_] { Post(FetchChecked(check)); });
    } catch (const std::system_error& e) {
        Post(Faulted(std::string("cannot start the fetch: ") + e.what()));
    }
    return true;
}

RemoteConfigService::Result RemoteConfigService::Faulted(const std::string& why) {
    Result result;
    result.state = FetchTaskState::Faulted;
    result.warning = why;
    return result;
}

void RemoteConfigService::Post(Result result) {
    std::lock_guard lock(resultMutex_);
    result_ = std::move(result);
}

// The check runs before the cache is written, so a refused document never replaces the last good
// one on disk. Exceptions become a Faulted result because one leaving the thread function would
// end the program.
RemoteConfigService::Result RemoteConfigService::FetchChecked(const DocumentCheck& check) const {
    try {
        Result result = Fetch();
        if (result.document && check)
            if (std::string refused = check(*result.document); !refused.empty()) {
                result.document.reset();
                result.warning = "the document from " + HttpFetch::Redacted(settings_.url) + " " + refused;
            }
        if (result.document) {
            // A failed cache write only fills cacheError; the fetch still counts as a success and
            // its document can be activated.
            result.status = LastFetchStatus::Success;
            WriteCache(*result.document, result);
        }
        return result;
    } catch (const std::exception& e) {
        return Faulted(std::string("the fetch failed: ") + e.what());
    }
}

RemoteConfigService::Result RemoteConfigService::Fetch() const {
    Result result;
    if (settings_.url.empty()) {
        result.note = "Remote config: offline (no configuration URL set)";
        return result;
    }
    const std::string shown = HttpFetch::Redacted(settings_.url);
    const HttpResult http =
        HttpFetch::Get(settings_.url, settings_.timeoutSeconds, settings_.maxDocumentBytes, cancel_);
    switch (http.outcome) {
        case HttpResult::Outcome::Cancelled: result.state = FetchTaskState::Cancelled; return result;
        case HttpResult::Outcome::TooLarge:
            result.warning = "the document from " + shown + " is " + http.error;
            return result;
        case HttpResult::Outcome::Failed:
            result.warning = "cannot fetch " + shown + ": " + http.error;
            return result;
        case HttpResult::Outcome::Ok: break;
    }
    // A Retry-After of 120 gives 120 seconds, a missing one gives 60. Finish turns this into an
    // end time on the main thread.
    if (http.status == 429) {
        result.reason = FetchFailureReason::Throttled;
        result.retryAfterSeconds = http.retryAfterSeconds > 0 ? http.retryAfterSeconds : kDefaultThrottleSeconds;
        result.warning = shown + " asks to wait (HTTP 429)";
        return result;
    }
    if (http.status != 0 && (http.status < 200 || http.status > 299)) {
        result.warning = shown + " answered HTTP " + std::to_string(http.status);
        return result;
    }
    std::string error;
    result.document = ConfigDocument::Parse(http.body, error);
    if (!result.document) result.warning = "the document from " + shown + " " + error;
    return result;
}

void RemoteConfigService::WriteCache(const ConfigDocument::Values& document, Result& result) const {
    const auto& file = settings_.cacheFile;
    if (file.empty()) return;
    std::error_code ec;
    // The error is not looked at, since a missing directory shows up as a failure of the write
    // below.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!engine::DurableFile::WriteAtomically(file, ConfigDocument::Write(document), error))
        result.cacheError = "Remote config: cannot keep the fetched configuration: " + error;
}

std::optional<FetchTaskState> RemoteConfigService::PollFetch() {
    std::optional<Result> result;
    {
        std::lock_guard lock(resultMutex_);
        // Emptying result_ makes each result visible to one poll only. The lock is released before
        // the join, as the worker may still be leaving Post.
        result = std::exchange(result_, std::nullopt);
    }
    if (!result) return std::nullopt;
    if (worker_.joinable()) worker_.join();
    fetching_ = false;
    // Copied out first because the result is moved away on the next line.
    const FetchTaskState state = result->state;
    Finish(std::move(*result));
    return state;
}

// Logs for every kind of ending, but a cancelled or faulted fetch leaves info_ and fetched_ as
// they were.
void RemoteConfigService::Finish(Result result) {
    if (!result.warning.empty())
        engine::Debug::LogWarning("Remote config: " + result.warning + "; keeping " +
                                  (active_ ? "the configuration fetched before" : "the defaults"));
    if (!result.note.empty()) engine::Debug::Log(result.note);
    if (!result.cacheError.empty()) engine::Debug::LogError(result.cacheError);
    if (result.state != FetchTaskState::Completed) return;
    const auto now = std::chrono::system_clock::now();
    info_.lastFetchStatus = result.status;
    if (result.status == LastFetchStatus::Success) {
        info_.fetchTime = now;
        // Replaces an earlier fetched document that was never activated.
        fetched_ = std::move(result.document);
        return;
    }
    info_.lastFetchFailureReason = result.reason;
    // With 120 seconds, FetchAsync answers Throttled for the next two minutes without contacting
    // the source.
    if (result.reason == FetchFailureReason::Throttled && result.retryAfterSeconds > 0)
        info_.throttledEndTime =
            now + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                      std::chrono::duration<double>(result.retryAfterSeconds));
}

bool RemoteConfigService::Activate() {
    if (!fetched_) return false;
    active_ = std::move(fetched_);
    // A moved-from optional still holds a value, so without the reset a second Activate would
    // succeed with a leftover document.
    fetched_.reset();
    activeFromCache_ = false;
    return true;
}

std::string RemoteConfigService::GetString(const std::string& key) const {
    // The fallback works key by key: a key missing from the active document still gets its
    // default, while one present with an empty text hides the default.
    if (active_)
        if (auto it = active_->find(key); it != active_->end()) return it->second;
    auto it = defaults_.find(key);
    return it == defaults_.end() ? std::string() : it->second;
}

}  // namespace services
