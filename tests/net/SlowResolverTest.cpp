// A name server that never answers holds no frame. A child process gets a network and mount
// namespace of its own, where the name server in resolv.conf is a loopback socket that takes
// the questions and never answers; the frames it polls the client in are timed while a
// request waits for that name, and when the client is dropped in the middle of it.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/net/Http.h"

namespace ws {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kNoNamespaces = 77;

struct Figures {
  double longestPollMs = -1;
  int frames = 0;
  bool done = false;
  char error[96] = {};
  double dropMs = -1;
};

bool writeText(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return ok;
}

// A user, network and mount namespace of our own with loopback up and a resolv.conf naming
// a loopback name server that never answers. False when the system allows no namespaces.
bool silentNameServer() {
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET) != 0) return false;
  writeText("/proc/self/setgroups", "deny");
  if (!writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
      !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
    return false;
  const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ifreq ifr{};
  std::strncpy(ifr.ifr_name, "lo", IFNAMSIZ - 1);
  if (s < 0 || ioctl(s, SIOCGIFFLAGS, &ifr) != 0) return false;
  ifr.ifr_flags |= IFF_UP;
  if (ioctl(s, SIOCSIFFLAGS, &ifr) != 0) return false;
  close(s);
  // Takes the questions and never answers them.
  const int dns = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(53);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (dns < 0 || bind(dns, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return false;
  char conf[] = "/tmp/ws-resolv-XXXXXX";
  const int fd = mkstemp(conf);
  if (fd < 0) return false;
  const std::string text = "nameserver 127.0.0.1\noptions timeout:2 attempts:1\n";
  const bool wrote = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  if (!wrote || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount(conf, "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0) {
    unlink(conf);
    return false;
  }
  unlink(conf);
  for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(v);
  return true;
}

[[noreturn]] void pollFrames(int out) {
  if (!silentNameServer()) _exit(kNoNamespaces);
  HttpConfig cfg;
  cfg.connectTimeout = 200ms;
  cfg.totalTimeout = 1000ms;
  Figures f;
  {
    auto client = makeHttpClient(cfg);
    auto req = client->get("https://never-answered.wildscope.test/v1/user/login");
    const auto until = Clock::now() + 5s;
    while (!req->done() && Clock::now() < until) {
      const auto t0 = Clock::now();
      client->poll();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      f.longestPollMs = std::max(f.longestPollMs, ms);
      ++f.frames;
      std::this_thread::sleep_for(16ms);
    }
    f.done = req->done();
    std::snprintf(f.error, sizeof f.error, "%s", req->error().c_str());
  }
  {
    // Dropped while the name is still being looked up: cancel and destroy.
    auto client = makeHttpClient(cfg);
    auto req = client->get("https://another-never-answered.wildscope.test/");
    for (int i = 0; i < 20; ++i) {
      client->poll();
      std::this_thread::sleep_for(16ms);
    }
    const auto t0 = Clock::now();
    req->cancel();
    client->poll();
    client.reset();
    f.dropMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  }
  if (::write(out, &f, sizeof f) != sizeof f) _exit(2);
  _exit(0);
}

TEST(SlowResolver, ANameServerThatNeverAnswersHoldsNoFrame) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(pipeFds[0]);
    pollFrames(pipeFds[1]);
  }
  close(pipeFds[1]);
  Figures f;
  const bool got = read(pipeFds[0], &f, sizeof f) == sizeof f;
  close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNoNamespaces) GTEST_SKIP() << "no namespaces here";
  ASSERT_TRUE(got) << "child status " << status;
  // The resolver gives up after 2 s; a frame that waited for it would take most of that.
  EXPECT_LT(f.longestPollMs, 100.0) << f.frames << " frames";
  EXPECT_GT(f.frames, 40) << "the frames went on while the name was looked up";
  EXPECT_TRUE(f.done);
  EXPECT_TRUE(std::string(f.error).starts_with("timeout:") || std::string(f.error).starts_with("no connection:")) << f.error;
  EXPECT_LT(f.dropMs, 500.0) << "dropping the client waited for the resolver";
}

}  // namespace
}  // namespace ws
