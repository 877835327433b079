#include "frontend/ShopManager.h"

#include "platform/store/Store.h"
#include "progress/StoredKeys.h"
#include "weapons/GameConstant.h"

namespace ws {

ShopManager::ShopManager() { publish("GunPrewieu", &ShopManager::GunPrewieu); }

void ShopManager::GunPrewieu() {
  store().setInt(keys::kPlayerGunIndex, gunIndex);
  if (store().getInt(keys::gunOwnedKey(gunIndex)) == 1) GameConstant::playerGunIndex = gunIndex;
}

}  // namespace ws
