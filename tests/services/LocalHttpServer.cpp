/*
 * Answers HTTP requests on the loopback address from a background thread, with responses that
 * tests register by path. The constructor opens the listener and starts Loop, which takes one
 * client at a time, passes it to Answer and closes it. Serve may change the routes while the
 * thread runs, so both sides reach them under the mutex. Stop ends the loop through a flag that is
 * also checked during a delayed response.
 */
#include "services/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

namespace {

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
    }
    return "Status";
}

bool SendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // has hung up into an error return instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    port_ = ntohs(addr.sin_port);
    // Started last, because Loop uses the listener as soon as it runs.
    thread_ = std::thread([this] { Loop(); });
}

LocalHttpServer::~LocalHttpServer() { Stop(); }

void LocalHttpServer::Stop() {
    stop_ = true;
    // Joined before the listener is closed, so Loop never polls a closed descriptor. A second call
    // finds nothing to join or close.
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
    listener_ = -1;
}

void LocalHttpServer::Serve(const std::string& path, Response response) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(response);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Loop() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // The 20 ms limit lets an idle loop notice the stop flag soon.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Answer(client);
        ::close(client);
    }
}

void LocalHttpServer::Answer(int client) {
    std::string request;
    char buf[4096];
    // The blank line ends the headers, and a body is not waited for. A client that sends nothing
    // for 2 s gets no answer, only a closed connection.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;
        const ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<std::size_t>(n));
    }
    ++requests_;
    // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, so the path is the 2 characters
    // "/a". A query string stays part of it and must match the route.
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    Response response{404, "no such document\n", "", {}};
    {
        // The response is copied out, so the delay and the sending below do not hold up Serve.
        std::lock_guard lock(mutex_);
        if (auto it = routes_.find(path); it != routes_.end()) response = it->second;
    }
    // Waits in steps of 10 ms so that Stop can cut it short; a delay of 25 ms takes three steps.
    for (auto waited = std::chrono::milliseconds(0); waited < response.delay && !stop_;
         waited += std::chrono::milliseconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (stop_) return;
    // extraHeaders stands right before the blank line, so each header in it must bring its own
    // line ending.
    SendAll(client, "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) +
                        "\r\nContent-Type: application/json\r\nContent-Length: " +
                        std::to_string(response.body.size()) + "\r\nConnection: close\r\n" + response.extraHeaders +
                        "\r\n" + response.body);
}

}  // namespace testing_support
