/*
 * Runs one blocking libcurl transfer and sorts its end into the outcomes of HttpResult. Get keeps
 * a Transfer on its stack and hands its address to two callbacks: Write collects the body and
 * enforces the size limit, Progress watches the cancel flag. Both stop a transfer through their
 * return value, so Get works out the cause afterwards from the flags. Redacted stands apart and
 * rebuilds a URL for the log.
 */
#include "services/config/HttpFetch.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace services {

namespace {

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    // Points at the caller's flag, which another thread may set while the transfer runs.
    const std::atomic<bool>* cancel = nullptr;
};

// libcurl calls this for received chunks and treats a count other than the one it passed as an
// error. With maxBytes 100 and 90 bytes held, a chunk of 10 is kept and one of 11 ends the
// transfer.
std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

}  // namespace

void HttpFetch::GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResult HttpFetch::Get(const std::string& url, double timeoutSeconds, std::size_t maxBytes,
                          const std::atomic<bool>& cancel) {
    GlobalInit();
    HttpResult result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    Transfer transfer{{}, maxBytes, false, &cancel};
    const long timeoutMs = static_cast<long>(timeoutSeconds * 1000);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Only what a configuration document may come from; redirects never leave the web.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for timeouts, which do not suit transfers on worker
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Stops early when the size is announced up front; Write covers a body whose size is not known
    // beforehand.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_USERAGENT, "lanesplit");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    // Progress is not called without this, and a cancel would go unnoticed.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    curl_off_t retryAfter = 0;
    if (curl_easy_getinfo(c, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK && retryAfter > 0)
        result.retryAfterSeconds = static_cast<double>(retryAfter);

    // Ok means the transfer finished, even with an HTTP status such as 404; judging the status is
    // left to the caller.
    if (code == CURLE_OK) {
        result.outcome = HttpResult::Outcome::Ok;
        result.body = std::move(transfer.body);
    } else if (cancel.load()) {
        result.outcome = HttpResult::Outcome::Cancelled;
        result.error = "cancelled";
    } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.outcome = HttpResult::Outcome::TooLarge;
        result.error = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        // The outcome stays at its default, Failed.
        result.error = curl_easy_strerror(code);
    }
    return result;
}

std::string HttpFetch::Redacted(const std::string& url) {
    GlobalInit();
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // The flag lets a URL be parsed even when libcurl has no support for its scheme.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return "(an unreadable URL)";
    // Setting a part to null removes it, so the URL read back below is built from what is left.
    for (CURLUPart part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS, CURLUPART_QUERY, CURLUPART_FRAGMENT})
        curl_url_set(parsed.get(), part, nullptr, 0);
    char* text = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) return "(an unreadable URL)";
    std::string shown = text;
    // The text was allocated by libcurl and has to be released by it, after the copy is made.
    curl_free(text);
    return shown;
}

}  // namespace services
