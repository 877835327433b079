#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "online/AdPlatformRequest.h"
#include "platform/net/Http.h"
#include "standin/AdPlatformStandin.h"

namespace ws {
namespace {

using namespace std::chrono_literals;
using test::pollUntilDone;

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(standin.start()); }

  std::string loginUrl() const {
    // The stamp is taken once and used for both the sign and the time field. Two separate calls
    // could fall on either side of a second, and the sign would no longer match.
    const std::string t = adplatform::timeStamp();
    return adplatform::requestUrl(standin.origin(), adplatform::kLoginPath,
                                  adplatform::loginParams(t, adplatform::sign(t, standin.key()), ""));
  }

  AdPlatformStandin standin;
};

TEST_F(HttpClientTest, GetsAnswerWithHeaderOverLoopback) {
  auto client = makeHttpClient();
  auto req = client->get(loginUrl(), adplatform::requestHeaders());
  // get() does not wait for the answer, so the request is still open here.
  EXPECT_FALSE(req->done());
  ASSERT_TRUE(pollUntilDone(*client, *req));
  EXPECT_TRUE(req->ok()) << req->error();
  EXPECT_EQ(req->status(), 200);
  EXPECT_EQ(req->error(), "");
  const auto answer = adplatform::readLoginAnswer(req->body());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->errno_, "1");
  EXPECT_EQ(client->pending(), 0u);

  const auto seen = standin.requests();
  // Exactly one request reached the server, so nothing was sent twice. It must be an ASSERT
  // because seen[0] is read next.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].contentType, "application/json;charset=UTF-8");
}

TEST_F(HttpClientTest, FailuresSayWhatWentWrong) {
  struct Case {
    const char* name;
    StandinBehaviour behaviour;
    HttpConfig config;
    long status;
    const char* errorPrefix;
  };
  StandinBehaviour error500;
  error500.serverError = true;
  StandinBehaviour slow;
  // Three seconds against a limit of 200 ms, so the time-out comes well before the answer.
  slow.delay = 3s;
  HttpConfig shortTimeout;
  shortTimeout.totalTimeout = 200ms;
  HttpConfig tinyCap;
  tinyCap.maxBodyBytes = 16;
  // The status is whatever had arrived by the time of the failure: 0 when the time-out came before
  // any answer, but 200 for the oversized body, because the status line precedes the body that
  // breaks the 16-byte cap.
  const Case cases[] = {
      {"500", error500, {}, 500, "HTTP/1.1 500 Internal Server Error"},
      {"timeout", slow, shortTimeout, 0, "timeout: "},
      {"too large", {}, tinyCap, 200, "too large: "},
  };
  for (const auto& c : cases) {
    // This replaces the behaviour of the case before; the default one in the last case brings the
    // normal answer back. Limits belong to the client, so each case also makes its own.
    standin.setBehaviour(StandinEndpoint::Login, c.behaviour);
    auto client = makeHttpClient(c.config);
    auto req = client->get(loginUrl(), adplatform::requestHeaders());
    ASSERT_TRUE(pollUntilDone(*client, *req)) << c.name;
    EXPECT_FALSE(req->ok()) << c.name;
    EXPECT_EQ(req->status(), c.status) << c.name;
    EXPECT_TRUE(req->error().starts_with(c.errorPrefix)) << c.name << ": " << req->error();
    // The query may hold personal data; no error text repeats it.
    EXPECT_EQ(req->error().find("sign="), std::string::npos) << c.name;
  }
}

TEST_F(HttpClientTest, GarbageBodyStillCountsAsDelivered) {
  StandinBehaviour garbage;
  garbage.garbage = true;
  standin.setBehaviour(StandinEndpoint::Login, garbage);
  auto client = makeHttpClient();
  auto req = client->get(loginUrl());
  ASSERT_TRUE(pollUntilDone(*client, *req));
  // ok() speaks only for the transfer. Whether the body makes sense is for readLoginAnswer to
  // decide, and it gives nothing here.
  EXPECT_TRUE(req->ok());
  EXPECT_FALSE(adplatform::readLoginAnswer(req->body()));
}

TEST_F(HttpClientTest, NoListenerIsNoConnection) {
  const std::string url = loginUrl();
  standin.stop();
  auto client = makeHttpClient();
  auto req = client->get(url);
  ASSERT_TRUE(pollUntilDone(*client, *req));
  EXPECT_FALSE(req->ok());
  EXPECT_EQ(req->status(), 0);
  EXPECT_TRUE(req->error().starts_with("no connection: ")) << req->error();
}

TEST_F(HttpClientTest, PollNeverWaitsForAHangingServer) {
  StandinBehaviour hang;
  // Longer than the whole loop below, which sleeps for about 120 ms in total, so no answer can
  // arrive while it polls.
  hang.delay = 30s;
  standin.setBehaviour(StandinEndpoint::Login, hang);
  auto client = makeHttpClient();
  auto req = client->get(loginUrl());

  // A poll that waited would return with the answer or the 15 s time-out; one that does not
  // leaves the request in flight however many times it is called.
  for (int frame = 0; frame < 60; ++frame) {
    client->poll();
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_FALSE(req->done()) << req->error();
  EXPECT_EQ(client->pending(), 1u);

  // Stopping the server ends the hang; the request then fails.
  standin.stop();
  ASSERT_TRUE(pollUntilDone(*client, *req));
  EXPECT_FALSE(req->ok());
}

TEST_F(HttpClientTest, DroppedOrCancelledRequestsStopTheirTransfer) {
  StandinBehaviour hang;
  hang.delay = 30s;
  standin.setBehaviour(StandinEndpoint::Login, hang);
  auto client = makeHttpClient();

  // Two ways to give up a request: letting go of the handle, or calling cancel() and keeping it.
  // Only the second leaves an object that can still be asked for its state.
  auto dropped = client->get(loginUrl());
  auto cancelled = client->get(loginUrl());
  client->poll();
  EXPECT_EQ(client->pending(), 2u);
  dropped.reset();
  cancelled->cancel();
  // The count is read after another poll, which gives the client its turn to let go of both
  // transfers.
  client->poll();
  EXPECT_EQ(client->pending(), 0u);
  EXPECT_TRUE(cancelled->done());
  EXPECT_EQ(cancelled->error(), "cancelled");

  auto outlived = client->get(loginUrl());
  client->poll();
  // Destroying the client finishes the requests it still had open, so a caller holding one sees it
  // done and cancelled instead of waiting forever.
  client.reset();
  EXPECT_TRUE(outlived->done());
  EXPECT_EQ(outlived->error(), "cancelled");
}

TEST(HttpClientAddress, RefusedBeforeAnyConnection) {
  HttpConfig config;
  config.plainHttpHosts = {"track.example.test"};
  auto client = makeHttpClient(config);
  struct Case {
    std::string url;
    const char* errorPrefix;
  };
  // Nothing here may go out: each is refused inside get().
  const Case cases[] = {
      {"http://10.255.255.1/v1/user/login?x=1", "refused: plain http to 10.255.255.1"},
      // A listed tracking host is plain only for the tracking request itself.
      {"http://track.example.test/v1/user/setidcard?x=1", "refused: plain http to track.example.test"},
      {"http://example.test/", "refused: plain http"},
      {"http://127.0.0.1.example.test/", "refused: plain http"},
      {"ftp://127.0.0.1/file", "refused: scheme"},
      {"not a url", "refused: malformed"},
  };
  for (const auto& c : cases) {
    auto req = client->get(c.url);
    // No poll has run yet: a refused request is already done when get() returns it.
    EXPECT_TRUE(req->done()) << c.url;
    EXPECT_FALSE(req->ok()) << c.url;
    EXPECT_TRUE(req->error().starts_with(c.errorPrefix)) << c.url << ": " << req->error();
    EXPECT_EQ(req->error().find("x=1"), std::string::npos);
  }
  HttpGetOptions tracking;
  // Plain http to a listed host needs both the entry in plainHttpHosts and this flag on the
  // request. The same host was refused above without the flag.
  tracking.plainHttpListed = true;
  auto track = client->get("http://track.example.test/logstores/dau/track?x=1", {}, tracking);
  EXPECT_FALSE(track->done()) << track->error();
  // Cancelled straight away, as the test only asks whether the address was accepted. The poll
  // after it lets the client drop the request, so that pending() can be 0 at the end.
  track->cancel();
  client->poll();
  // A line break in a header value would end that header and begin another. The loopback host
  // would be allowed, so the refusal comes from the header alone.
  auto injected = client->get("http://127.0.0.1:1/", {{"X-A", "1\r\nHost: evil"}});
  EXPECT_TRUE(injected->done());
  EXPECT_TRUE(injected->error().starts_with("refused: bad header"));
  EXPECT_EQ(client->pending(), 0u);
}

TEST(HttpClientAddress, PlainHttpOnlyForLoopbackAndListedHosts) {
  HttpConfig config;
  // Listed in mixed case and asked for in lower case below: host names are compared without regard
  // to case.
  config.plainHttpHosts = {"Track.Example.Test"};
  struct Case {
    const char* host;
    bool allowed;
  };
  const Case cases[] = {
      {"127.0.0.1", true},
      {"127.8.9.10", true},
      {"localhost", true},
      {"LocalHost", true},
      {"localhost.", true},
      {"[::1]", true},
      {"::1", true},
      {"track.example.test", true},
      {"128.0.0.1", false},
      {"10.255.255.1", false},
      {"0.0.0.0", false},
      {"::", false},
      {"127.0.0.1.evil.test", false},
      {"localhost.evil.test", false},
      {"evil.test", false},
      {"sub.track.example.test", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(plainHttpAllowed(c.host, config), c.allowed) << c.host;
}

TEST(HttpClientAddress, ProcessWideClientCanBeReplaced) {
  HttpConfig config;
  config.totalTimeout = 1234ms;
  installHttp(makeHttpClient(config));
  EXPECT_EQ(http().config().totalTimeout, 1234ms);
  // Installing null does not leave http() empty: it answers with default settings again, which
  // also clears the 1234 ms client away for later tests.
  installHttp(nullptr);
  EXPECT_EQ(http().config().totalTimeout, HttpConfig{}.totalTimeout);
}

}  // namespace
}  // namespace ws

namespace ws {
namespace {

// libcurl takes a time-out of 0 as none at all; the client never hands it one.
TEST(HttpClientAddress, TimeOutsOfZeroOrBelowKeepTheDefaults) {
  for (long ms : {0L, -1L, -15000L}) {
    HttpConfig config;
    config.connectTimeout = std::chrono::milliseconds(ms);
    config.totalTimeout = std::chrono::milliseconds(ms);
    auto client = makeHttpClient(config);
    // config() reports the values in force, not those passed in, so the replaced time-outs can be
    // read back here.
    EXPECT_EQ(client->config().connectTimeout, HttpConfig{}.connectTimeout) << ms;
    EXPECT_EQ(client->config().totalTimeout, HttpConfig{}.totalTimeout) << ms;
  }
}

}  // namespace
}  // namespace ws
