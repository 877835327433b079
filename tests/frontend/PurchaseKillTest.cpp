// A purchase is all or nothing on disk: a child process buys gun 1 over and over through the
// real main-menu shop on the file store and is killed at an arbitrary point, usually in the
// middle of a purchase. Whatever the file holds afterwards, the coins taken are exactly the
// price of the copies listed, and the gun is owned once any copy is.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "../store/StoreTestSupport.h"
#include "app/Game.h"
#include "frontend/ShopManager.h"
#include "platform/core/World.h"
#include "platform/sqlite/SqliteStore.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {
namespace {

constexpr int32_t kCoins = 3'000'000;
constexpr int32_t kPrice = 300;  // gun 1

class PurchaseKill : public ::testing::TestWithParam<int> {
 protected:
  testing::ScratchDir dir_;
};

[[noreturn]] void buyForever(const std::filesystem::path& file, int ack) {
  std::unique_ptr<SqliteStore> s = SqliteStore::open(file);
  if (!s) _exit(3);
  s->setInt(keys::kIsFirst, 1);
  s->setInt(keys::kTotalCoins, kCoins);
  s->setInt(keys::gunOwnedKey(0), 1);
  s->setString(keys::kUnlockGuns, "0");
  setStore(std::move(s));
  World w(1);
  registerScenes(w);
  w.loadScene("MainMenu 1");
  for (int i = 0; i < 3; ++i) w.frame(1.0 / 60);
  ShopManager* shop = ShopManager::instance.get();
  if (!shop) _exit(4);
  for (int32_t n = 1;; ++n) {
    shop->GunSelected(1);
    shop->Buy();
    if (write(ack, &n, sizeof n) != sizeof n) _exit(5);
  }
}

TEST_P(PurchaseKill, CoinsTakenMatchTheCopiesOwned) {
  const std::filesystem::path file = dir_ / "progress.db";
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(acks[0]);
    buyForever(file, acks[1]);
  }
  close(acks[1]);
  int32_t last = 0, got = 0;
  while (last < GetParam() && read(acks[0], &got, sizeof got) == sizeof got) last = got;
  kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself: " << status;
  while (read(acks[0], &got, sizeof got) == sizeof got) last = got;
  close(acks[0]);
  ASSERT_GE(last, GetParam());

  auto s = SqliteStore::open(file);
  ASSERT_TRUE(s);
  const std::string unlocked = s->getString(keys::kUnlockGuns);
  const int32_t copies = static_cast<int32_t>(std::count(unlocked.begin(), unlocked.end(), '1'));
  EXPECT_TRUE(copies == last || copies == last + 1) << copies << " copies, " << last << " reported";
  EXPECT_EQ(kCoins - s->getInt(keys::kTotalCoins), kPrice * copies) << unlocked;
  EXPECT_EQ(s->getInt("Gun01"), copies > 0 ? 1 : 0);
  EXPECT_EQ(unlocked.front(), '0');
}

INSTANTIATE_TEST_SUITE_P(KillPoints, PurchaseKill, ::testing::Values(1, 4, 15, 40, 90));

}  // namespace
}  // namespace ws
