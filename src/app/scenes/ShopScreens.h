#pragma once
// The gun shop screens: the main menu's shop panel and a level's gun selection, each with
// its 3D gun stage.
namespace ws {
class World;
class GameObject;
class GameManager;
class GamePlayShopManager;
namespace scenes {

// The main-menu shop: a ShopManager that starts with the menu, and the shop's own canvas,
// hidden until shown in place of `menu` (its close button swaps them back).
GameObject* buildMainMenuShop(World& w, GameObject* menu);

// The in-level gun selection and its purchase celebration; shown on every level but the
// first.
GamePlayShopManager* buildLevelGunSelection(World& w, GameManager* gm, int level);

}  // namespace scenes
}  // namespace ws
