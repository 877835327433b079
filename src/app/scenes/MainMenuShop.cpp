// The main menu's gun shop on its own canvas, shown in place of the menu's.
#include <string>

#include "app/scenes/ShopScreens.h"
#include "app/scenes/ShopUi.h"
#include "content/Guns.h"
#include "frontend/ShopManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace ws::scenes {

using namespace shop;

// Builds the shop once, hidden, and returns its canvas for the caller to show; the close button
// later swaps it back for the menu. One ShopManager holds the state: the helpers create widgets,
// this function stores their pointers in the manager's fields, and the arrows and Next button call
// the manager's operations by name. The manager and the sun are objects of the world rather than
// children of the canvas, so hiding the canvas does not switch them off. The gun stage has to be
// built before the fields that copy its results.
GameObject* buildMainMenuShop(World& w, GameObject* menu) {
  ShopManager* shop = w.createObject("ShopManager")->addComponent<ShopManager>();
  // The menu has no sun of its own; the stage's guns need light.
  shop->gameObject()->addComponent<SceneLighting>()->settings.ambientLight = Vec4(0.45f, 0.45f, 0.48f, 1);
  GameObject* sun = w.createObject("ShopSun");
  sun->transform().setEulerAngles(Vec3(40, 30, 0));
  sun->addComponent<Light>()->intensity = 0.9f;
  // Its own canvas: the menu, opaque, would cover the stage, so it is hidden meanwhile.
  GameObject* canvas = uib::canvas(w, "ShopCanvas", 5);
  // An alpha of 0.001 leaves the panel practically clear, so the gun stage is not painted over by
  // it.
  GameObject* panel = uib::panel(canvas, "ShopPanel", Vec4(0, 0, 0, 0.001f));
  canvas->setActive(false);
  bands(panel, kWindowPos, kWindowSize);

  Image* header = sliced(uib::image(panel, "Header", kTop, Vec2(0, -80), Vec2(900, 130), "PanelHeader"));
  label(header->gameObject(), "Title", kCenter, Vec2(0, 6), Vec2(860, 110), "枪支商店  GUN SHOP", 58);
  uib::button(panel, {.name = "CloseShop",
                      .anchor = uib::kTopLeft,
                      .pos = {100, -80},
                      .size = {120, 120},
                      .sprite = "RoundButtonDark",
                      .icon = "IconClose",
                      .onClick = [canvas, menu] {
                        // The shop goes first, so the two canvases are not both active. The lambda
                        // keeps plain pointers, so both objects must live as long as this button.
                        canvas->setActive(false);
                        menu->setActive(true);
                      }});
  shop->Coin.push_back(coinBox(panel));

  frame(panel, kWindowPos, kWindowSize);
  // The stage stands 1000 units below the origin, well away from anything built around ground
  // level.
  GameObject* stage = gunStage(w, "ShopGunModels", Vec3(0, -1000, 0), kModelOffset, shop->playerGunModel, panel, nullptr).root;
  shop->GunModels = stage;
  // Must follow gunStage, which is handed playerGunModel; an earlier copy would miss what it puts
  // there.
  shop->playerGun = shop->playerGunModel;
  // The arrows sit 90 inside the window's left and right edges: a window 1000 wide would put them
  // 410 either side of its centre.
  shop->LeftButton = arrow(panel, "LeftButton", kWindowPos - Vec2(kWindowSize.x / 2 - 90, 0), "ArrowLeft", shop, "PrevGun");
  shop->RightButton = arrow(panel, "RightButton", kWindowPos + Vec2(kWindowSize.x / 2 - 90, 0), "ArrowRight", shop, "NextGun");
  // The name is centred 50 above the window's top edge and the requirement 50 below its bottom
  // edge, so both follow a change of window size.
  shop->GunNameText =
      label(panel, "GunNameText", kCenter, kWindowPos + Vec2(0, kWindowSize.y / 2 + 50), Vec2(800, 80), "", 56, kGold);
  shop->GunRequireText =
      label(panel, "GunRequireText", kCenter, kWindowPos - Vec2(0, kWindowSize.y / 2 + 50), Vec2(900, 60), "", 36, kWhite);

  Bars bars = statsCard(panel, Vec2(560, 150));
  shop->scope = bars.scope, shop->range = bars.range, shop->stability = bars.stability, shop->damage = bars.damage;
  BuyControls c = buyControls(panel, shop, kWindowPos, kWindowSize, Vec2(560, -150), false);
  shop->Locked = c.locked, shop->gunPriceImage = c.priceImage, shop->GunPrice = c.price, shop->GunVideoBuy = c.video;
  // Takes the same spot, (560, -150), that was given to the buy controls.
  shop->NextBtn = action(panel, "NextBtn", kCenter, Vec2(560, -150), Vec2(560, 130), "开始 PLAY", shop, "Next");

  // One tile per gun along the bottom, with the gun's picture; the previewed one is ringed.
  for (int i = 0; i < content::kGunCount; ++i) {
    // Tiles are 150 wide and 160 apart, leaving gaps of 10: gun 0 is at x -640 and gun 4 at 0.
    // Rings are pushed in gun order, so gunSelector[i] belongs to gun i.
    GameObject* ring = gunTile(panel, shop, i, Vec2(-640 + 160.0f * i, 110), Vec2(150, 110));
    shop->gunSelector.push_back(ring);
  }

  shop->NotEnoughCoinsText = notEnough(panel, shop);
  AudioSource* reload = w.createObject("GunReloadAudio", &shop->transform())->addComponent<AudioSource>();
  shop->gunReloadAudioSource = reload;
  shop->gunsReloadClip = reloadClips();
  return canvas;
}

}  // namespace ws::scenes
