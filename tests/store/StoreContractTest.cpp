// The behaviour every store shares, run against the memory store, the SQLite
// store, and the SQLite store reopened between writing and reading (which is
// what a restart of the game looks like).
#include <gtest/gtest.h>

#include <climits>

#include "StoreTestSupport.h"
#include "platform/sqlite/SqliteStore.h"
#include "platform/store/Store.h"

namespace ws {
namespace {

enum class Kind { Memory, Sqlite, SqliteReopened };

class StoreContract : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    store_ = GetParam() == Kind::Memory ? makeMemoryStore() : openFile();
  }

  std::unique_ptr<Store> openFile() {
    SqliteOpenReport report;
    auto s = SqliteStore::open(dir_ / "progress.db", &report);
    EXPECT_EQ(report.outcome, SqliteOpenReport::Outcome::Opened) << report.problem;
    return s;
  }

  // Between writing and checking: a restart, where the kind has one.
  Store& afterRestart() {
    if (GetParam() == Kind::SqliteReopened) {
      store_.reset();
      store_ = openFile();
    }
    return *store_;
  }

  testing::ScratchDir dir_;
  std::unique_ptr<Store> store_;
};

TEST_P(StoreContract, NeverWrittenKeysReadAsZeroAndEmpty) {
  store_->setInt("Level_Unlock", 3);  // an unrelated write must not leak into other keys
  Store& s = afterRestart();
  EXPECT_EQ(s.getInt("Level_Number"), 0);
  EXPECT_EQ(s.getString("UserId"), "");
  // A string key never written reads "" even when the int of that name exists, and back.
  EXPECT_EQ(s.getString("Level_Unlock"), "");
  s.setString("UnlockGuns", "0");
  EXPECT_EQ(s.getInt("UnlockGuns"), 0);
}

TEST_P(StoreContract, IntValuesRoundTripAndLastWriteWins) {
  const std::vector<int32_t> values = {0, 1, -1, 20, INT32_MAX, INT32_MIN};
  for (size_t i = 0; i < values.size(); ++i) store_->setInt("k" + std::to_string(i), values[i]);
  store_->setInt("TotalCoins", 500);
  store_->setInt("TotalCoins", 470);
  Store& s = afterRestart();
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(s.getInt("k" + std::to_string(i)), values[i]) << i;
  EXPECT_EQ(s.getInt("TotalCoins"), 470);
}

TEST_P(StoreContract, StringValuesRoundTripByteForByte) {
  const std::vector<std::string> values = {
      "",
      "03",
      "\xe7\xbb\x93\xe7\xae\x97\xe8\xa7\x86\xe9\xa2\x91",  // Chinese text, UTF-8
      std::string("a\0b", 3),                              // embedded NUL
      std::string(100000, 'x'),
      "'; DROP TABLE strings; --",
  };
  for (size_t i = 0; i < values.size(); ++i) store_->setString("s" + std::to_string(i), values[i]);
  store_->setString("UnlockGuns", "0");
  store_->setString("UnlockGuns", "03");
  Store& s = afterRestart();
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(s.getString("s" + std::to_string(i)), values[i]) << i;
  EXPECT_EQ(s.getString("UnlockGuns"), "03");
}

TEST_P(StoreContract, KeysAreExactByteStrings) {
  store_->setInt("Gun0", 4);
  store_->setInt("Gun00", 1);
  store_->setInt("isFirst", 1);
  // Keys that look like SQL must be plain data, not statements.
  const std::string hostile = "x', 1); DELETE FROM ints; --";
  store_->setInt(hostile, 9);
  store_->setInt(std::string("nul\0key", 7), 7);
  Store& s = afterRestart();
  EXPECT_EQ(s.getInt("Gun0"), 4);
  EXPECT_EQ(s.getInt("gun0"), 0);
  EXPECT_EQ(s.getInt("GUN0"), 0);
  EXPECT_EQ(s.getInt("Gun00"), 1);
  EXPECT_EQ(s.getInt("isFirst"), 1);
  EXPECT_EQ(s.getInt("isfirst"), 0);
  EXPECT_EQ(s.getInt("isFirstTime"), 0);
  EXPECT_EQ(s.getInt(hostile), 9);
  EXPECT_EQ(s.getInt(std::string("nul\0key", 7)), 7);
  EXPECT_EQ(s.getInt("nul"), 0);
}

TEST_P(StoreContract, IntAndStringOfOneNameAreSeparateValues) {
  store_->setInt("GunName", 5);
  store_->setString("GunName", "AK");
  store_->setInt("GunName", 6);  // rewriting the int leaves the string alone
  Store& s = afterRestart();
  EXPECT_EQ(s.getInt("GunName"), 6);
  EXPECT_EQ(s.getString("GunName"), "AK");
}

TEST_P(StoreContract, WrittenKeysListsEveryWriteSortedWithValues) {
  EXPECT_TRUE(store_->writtenKeys().empty());
  store_->setInt("Level_Number", 2);
  store_->setString("UnlockGuns", "0");
  store_->setInt("Gun00", 1);
  store_->setInt("TotalCoins", 0);  // written as 0 still counts as written
  store_->setString("Gun00", "dup");
  store_->setInt("Level_Number", 3);
  Store& s = afterRestart();
  const std::vector<std::pair<std::string, StoredValue>> expected = {
      {"Gun00", StoredValue(int32_t{1})},
      {"Gun00", StoredValue(std::string("dup"))},
      {"Level_Number", StoredValue(int32_t{3})},
      {"TotalCoins", StoredValue(int32_t{0})},
      {"UnlockGuns", StoredValue(std::string("0"))},
  };
  EXPECT_EQ(s.writtenKeys(), expected);
}

INSTANTIATE_TEST_SUITE_P(AllStores, StoreContract, ::testing::Values(Kind::Memory, Kind::Sqlite, Kind::SqliteReopened),
                         [](const auto& info) {
                           switch (info.param) {
                             case Kind::Memory:
                               return std::string("Memory");
                             case Kind::Sqlite:
                               return std::string("Sqlite");
                             case Kind::SqliteReopened:
                               return std::string("SqliteReopened");
                           }
                           return std::string();
                         });

}  // namespace
}  // namespace ws
