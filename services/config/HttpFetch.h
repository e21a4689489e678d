#pragma once
#include <atomic>
#include <cstddef>
#include <string>

namespace services {

// One GET of a small document over http(s) or from a file:// URL, through libcurl.
struct HttpResult {
    enum class Outcome { Ok, Failed, TooLarge, Cancelled };
    Outcome outcome = Outcome::Failed;
    long status = 0;  // HTTP status; 0 for file:// and when nothing came back
    std::string body;
    std::string error;           // why it failed, for the log
    double retryAfterSeconds = 0;  // the server's Retry-After, when it sent one
};

class HttpFetch {
public:
    // libcurl's process-wide set-up; cheap after the first call, safe from any thread.
    static void GlobalInit();
    // Blocks the calling thread (never call it on the main thread) for at most `timeoutSeconds`;
    // gives up early once `cancel` is set. A body over `maxBytes` is cut off and reported TooLarge.
    static HttpResult Get(const std::string& url, double timeoutSeconds, std::size_t maxBytes,
                          const std::atomic<bool>& cancel);
    // The URL as it may appear in a log: without user, password, query or fragment.
    static std::string Redacted(const std::string& url);
};

}  // namespace services
