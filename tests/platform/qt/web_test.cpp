/*
 * Runs the web probe against a small HTTP server on a thread of the test itself. The server
 * listens before its thread starts, so a test can connect as soon as the constructor returns. Each
 * path has a fixed answer, and a path without one gets silence, which the timeout test uses.
 */
#include "platform/qt/web.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <map>
#include <thread>

#include "support/TestDevice.h"

namespace {

/// Answers by path on the loopback interface, and leaves each connection open for the client to close.
class Server {
 public:
  explicit Server(std::initializer_list<std::pair<const std::string, std::string>> answers)
      : answers_(answers) {
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 lets the system pick a free port; getsockname then writes the chosen one into the
    // address, from which the URL is built.
    if (bind(socket_, generic, size) != 0 || listen(socket_, 8) != 0 ||
        getsockname(socket_, generic, &size) != 0)
      throw std::runtime_error("cannot listen");
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread_ = std::thread([this] { serve(); });
  }

  ~Server() {
    // Wakes the thread from accept, which then fails and ends its loop. The socket is closed only
    // after the join, so its descriptor cannot be reused while the thread still waits on it.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
  }

  std::string url;

 private:
  void serve() const {
    std::vector<int> clients;
    for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0; clients.push_back(client)) {
      // Zeroed and filled to one byte less than its size, so the request always ends in a null and
      // can be read as a C string.
      std::array<char, 4096> request{};
      recv(client, request.data(), request.size() - 1, 0);
      for (const auto& [path, head] : answers_) {
        const std::string answer = "HTTP/1.1 " + head + "\r\nConnection: close\r\n\r\n";
        // The space after the path makes the match exact: without it, "/" would also answer a
        // request for "/moved".
        if (std::string_view(request.data()).starts_with("GET " + path + ' '))
          send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      }
    }
    for (const int client : clients) close(client);
  }

  std::map<std::string, std::string> answers_;
  // Opened by its initializer, so it exists before the constructor's body binds it and starts the
  // thread.
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  std::thread thread_;
};

TEST(Web, TheProbeIsTrueOnlyForAFinal200) {
  const TestDevice device;
  const auto web = platform::qt::systemWeb();
  std::string closed;
  {
    const Server server({{"/", "200 OK\r\nContent-Length: 0"},
                         {"/moved", "302 Found\r\nContent-Length: 0\r\nLocation: /"},
                         {"/circle", "302 Found\r\nContent-Length: 0\r\nLocation: /circle"},
                         {"/empty", "204 No Content\r\nContent-Length: 0"},
                         {"/broken", "503 Unavailable\r\nContent-Length: 0"}});
    for (const char* path : {"/", "/moved"}) EXPECT_TRUE(web->probe(server.url + path, 5000)) << path;
    for (const char* path : {"/circle", "/empty", "/broken"})
      EXPECT_FALSE(web->probe(server.url + path, 5000)) << path;
    // Kept beyond the server's life: once the block ends, nothing listens on that port any more.
    closed = server.url;
  }
  EXPECT_FALSE(web->probe(closed, 5000));
  EXPECT_FALSE(web->probe("file:///dev/null", 5000));
}

TEST(Web, TheProbeGivesUpOnAnAnswerThatNeverComesOrNeverEnds) {
  using namespace std::chrono_literals;
  const TestDevice device;
  const Server server{{"/unfinished", "200 OK\r\nContent-Length: 10"}};
  // The first path has no answer at all; the second promises 10 bytes of body and sends none.
  for (const char* path : {"/silent", "/unfinished"}) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::qt::systemWeb()->probe(server.url + path, 150)) << path;
    const auto waited = std::chrono::steady_clock::now() - start;
    // The lower bound shows that the probe waited out its 150 ms and did not fail early; the upper
    // one leaves room for a slow machine.
    EXPECT_TRUE(waited >= 150ms && waited < 3s) << path;
  }
}

}  // namespace
