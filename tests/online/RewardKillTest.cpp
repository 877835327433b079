// A reward survives the game being killed: a child process watches one advert on the file
// store and is killed (SIGKILL) at a step between the advert's reward and its grant. The next
// start grants what was journalled, once; a start after that grants nothing more.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../core/Fixture.h"
#include "../store/StoreTestSupport.h"
#include "HandAds.h"
#include "online/RewardJournal.h"
#include "platform/sqlite/SqliteStore.h"
#include "progress/StoredKeys.h"

namespace ws {
namespace {

constexpr int32_t kCoins = 100;
constexpr int32_t kReward = 320;

class Payee : public Component {
  WS_COMPONENT(Payee)
};

struct KillPoint {
  const char* step;
  int32_t coinsOnDisk;     // before the next start
  int reportsAtNextStart;  // a reward granted at start is reported once the consent is given
};

void PrintTo(const KillPoint& k, std::ostream* os) { *os << k.step; }

class RewardKill : public ::testing::TestWithParam<KillPoint> {
 protected:
  testing::ScratchDir dir_;
  std::filesystem::path file() const { return dir_ / "progress.db"; }

  // One start of the game: the advertising service comes up on the file's progress, and the
  // player agrees at the consent screen.
  int32_t startOnce(int* reports = nullptr) {
    auto s = SqliteStore::open(file());
    EXPECT_TRUE(s);
    if (!s) return -1;
    setStore(std::move(s));
    {
      World w(1);
      w.registerScene("Start", [](World& w, Scene&) { w.createObject("AdAutoLoad")->addComponent<AdAutoLoad>(); });
      w.loadScene("Start");
      w.frame(0);
      wstest::ReportCounter counter;
      AdAutoLoad::instance->InitSDK();
      if (reports) *reports = counter.reports();
    }
    const int32_t coins = store().getInt(keys::kTotalCoins);
    EXPECT_EQ(store().getString(keys::kRewardJournal), "");
    setStore(nullptr);
    return coins;
  }
};

[[noreturn]] void watchOneAdvert(const std::filesystem::path& file, std::string stopAt) {
  std::unique_ptr<SqliteStore> s = SqliteStore::open(file);
  if (!s) _exit(3);
  setStore(std::move(s));
  World w(1);
  w.registerScene("Test", [](World&, Scene&) {});
  w.loadScene("Test");
  w.frame(0);
  wstest::HandAds* sdk = wstest::installHandAds(w);
  Payee* payee = w.createObject("Payee")->addComponent<Payee>();
  reward_journal::setStepHook([stopAt](std::string_view step) {
    if (step == stopAt) raise(SIGKILL);
  });
  if (!AdAutoLoad::instance->showRewarded(
          payee, "Pay", {.label = reward_label::kDoubleCoins, .grant = {.add = {{keys::kTotalCoins, kReward}}}}))
    _exit(4);
  sdk->finish(true);
  _exit(0);  // the kill point never came
}

TEST_P(RewardKill, TheNextStartGrantsWhatWasPaidOnce) {
  {
    auto s = SqliteStore::open(file());
    ASSERT_TRUE(s);
    s->setInt(keys::kTotalCoins, kCoins);
  }
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) watchOneAdvert(file(), GetParam().step);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed at its step: " << status;
  {
    auto s = SqliteStore::open(file());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getInt(keys::kTotalCoins), GetParam().coinsOnDisk);
  }
  int reports = -1;
  EXPECT_EQ(startOnce(&reports), kCoins + kReward);
  EXPECT_EQ(reports, GetParam().reportsAtNextStart);
  EXPECT_EQ(startOnce(&reports), kCoins + kReward) << "granted twice";
  EXPECT_EQ(reports, 0) << "reported twice";
}

INSTANTIATE_TEST_SUITE_P(Steps, RewardKill,
                         ::testing::Values(KillPoint{"journalled", kCoins, 1}, KillPoint{"granted", kCoins + kReward, 0},
                                           KillPoint{"reported", kCoins + kReward, 0}),
                         [](const ::testing::TestParamInfo<KillPoint>& i) { return std::string(i.param.step); });

}  // namespace
}  // namespace ws
