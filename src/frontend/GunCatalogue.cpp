/*
 * Keeps gun ownership in the store. Each gun gained is written twice in one setAll, as its own key
 * set to 1 and as its index appended to the kUnlockGuns string, so the two records agree.
 */
#include "frontend/GunCatalogue.h"

#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws::guns {

bool owned(int index) { return store().getInt(keys::gunOwnedKey(index)) == 1; }

void firstStart() {
  Store& s = store();
  // Any nonzero value ends the set-up here; running it again would put the coins back to 0.
  if (s.getInt(keys::kIsFirst) != 0) return;
  s.setAll({{keys::kIsFirst, int32_t{1}},
            {keys::kTotalCoins, int32_t{0}},
            {keys::gunOwnedKey(0), int32_t{1}},
            {keys::kUnlockGuns, s.getString(keys::kUnlockGuns) + "0"}});
}

bool buyWithCoins(int index, int32_t price) {
  Store& s = store();
  const int32_t coins = s.getInt(keys::kTotalCoins);
  // Coins equal to the price are enough: 300 coins buy a gun at 300 and leave 0.
  if (coins < price) return false;
  s.setAll({{keys::kTotalCoins, coins - price},
            {keys::gunOwnedKey(index), int32_t{1}},
            {keys::kUnlockGuns, s.getString(keys::kUnlockGuns) + std::to_string(index)}});
  return true;
}

RewardGrant grantOf(int index) {
  return {.set = {{keys::gunOwnedKey(index), 1}}, .append = {{keys::kUnlockGuns, std::to_string(index)}}};
}

void grant(int index) {
  Store& s = store();
  s.setAll(grantOf(index).writes(s));
}

}  // namespace ws::guns
