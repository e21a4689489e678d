#pragma once
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

// A small HTTP/1.1 server on 127.0.0.1 for tests: serves the documents it is given, one
// connection at a time, on a port of its own choosing, until it is stopped or destroyed.
class LocalHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        std::string extraHeaders;  // "Name: value\r\n" lines
        std::chrono::milliseconds delay{0};  // before the answer starts
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Serve(const std::string& path, Response response);
    void Stop();

    // "http://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const;
    int Requests() const { return requests_; }

private:
    void Loop();
    void Answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Response> routes_;
    std::thread thread_;
};

}  // namespace testing_support
