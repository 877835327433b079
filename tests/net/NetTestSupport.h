#pragma once
// Polls a client the way the frame loop does until a request ends.
#include <chrono>
#include <thread>

#include "platform/net/Http.h"

namespace ws::test {

inline bool pollUntilDone(HttpClient& client, const HttpRequest& request,
                          std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!request.done() && std::chrono::steady_clock::now() < deadline) {
    client.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return request.done();
}

}  // namespace ws::test
