#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace inkworks_test {

// A one-thread HTTP server on 127.0.0.1 for tests of code that talks to a web service: it reads
// each request whole (headers and a Content-Length body), keeps it, and answers every request
// with the one reply it was given, or with nothing at all when `stall` is set.
class LoopbackHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    bool stall = false;
  };

  explicit LoopbackHttpServer(Reply reply) : reply_(std::move(reply)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (listener_ < 0 ||
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 4) != 0) {
      std::abort();
    }
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~LoopbackHttpServer() {
    stopping_.store(true);
    thread_.join();
    close(listener_);
  }

  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string url(const std::string& path = "/v1/gifs") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // The reply to the requests from now on.
  void setReply(Reply reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
  }

  // Every request read so far, headers and body.
  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  // Waits for `fd` to be readable, a little at a time so that stopping is never held up.
  bool readable(int fd) {
    while (!stopping_.load()) {
      pollfd waiting{fd, POLLIN, 0};
      if (poll(&waiting, 1, 20) > 0) {
        return true;
      }
    }
    return false;
  }

  std::string readRequest(int client) {
    std::string request;
    size_t wanted = std::string::npos;
    bool continued = false;
    char buffer[8192];
    while (request.size() < wanted && readable(client)) {
      const ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) {
        break;
      }
      request.append(buffer, static_cast<size_t>(got));
      const size_t headersEnd = request.find("\r\n\r\n");
      if (headersEnd == std::string::npos) {
        continue;
      }
      const std::string headers = request.substr(0, headersEnd);
      if (!continued && headers.find("Expect: 100-continue") != std::string::npos) {
        continued = true;
        send(client, "HTTP/1.1 100 Continue\r\n\r\n", 25, MSG_NOSIGNAL);
      }
      const size_t length = headers.find("Content-Length: ");
      wanted =
          headersEnd + 4 +
          (length == std::string::npos ? 0
                                       : std::strtoul(headers.c_str() + length + 16, nullptr, 10));
    }
    return request;
  }

  void serve() {
    while (readable(listener_)) {
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) {
        continue;
      }
      std::string request = readRequest(client);
      Reply reply;
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
        reply = reply_;
      }
      if (reply.stall) {
        while (readable(client)) {
          char ignored[256];
          if (recv(client, ignored, sizeof ignored, 0) <= 0) {
            break;
          }
        }
      } else {
        const std::string answer = "HTTP/1.1 " + std::to_string(reply.status) +
                                   " Reply\r\nContent-Type: application/json\r\nContent-Length: " +
                                   std::to_string(reply.body.size()) +
                                   "\r\nConnection: close\r\n\r\n" + reply.body;
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      }
      close(client);
    }
  }

  Reply reply_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace inkworks_test
