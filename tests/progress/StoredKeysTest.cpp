/*
 * Checks the names under which values are stored. The per-gun keys are built from an index, the
 * others come from a fixed list, and the two must not overlap, or two values would share one name.
 */
#include <gtest/gtest.h>

#include <set>

#include "progress/StoredKeys.h"

namespace ws {
namespace {

TEST(StoredKeys, GunOwnedKeyIsGun0FollowedByTheIndex) {
  // The index is appended without padding, so 10 gives "Gun010".
  const std::pair<int, const char*> cases[] = {{0, "Gun00"}, {1, "Gun01"}, {6, "Gun06"}, {9, "Gun09"}, {10, "Gun010"}};
  for (const auto& [index, expected] : cases) EXPECT_EQ(keys::gunOwnedKey(index), expected) << index;
}

TEST(StoredKeys, EveryKeyIsDistinctAndNoneCollidesWithTheGunFamily) {
  std::set<std::string> seen;
  for (const auto& info : keys::kFixedKeys) {
    // ASSERT, because building a std::string from a null pointer is undefined.
    ASSERT_NE(info.key, nullptr);
    EXPECT_FALSE(std::string(info.key).empty());
    EXPECT_TRUE(seen.insert(info.key).second) << "listed twice: " << info.key;
  }
  for (int gun = 0; gun <= 9; ++gun) EXPECT_FALSE(seen.count(keys::gunOwnedKey(gun))) << gun;
  // "Gun0" (last browsed gun) is its own key, not the first of the family.
  EXPECT_TRUE(seen.count(keys::kGun0));
  EXPECT_NE(keys::gunOwnedKey(0), keys::kGun0);
}

}  // namespace
}  // namespace ws
