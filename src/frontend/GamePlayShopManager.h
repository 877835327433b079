#pragma once
// The in-level gun selection, shown when every level after the first opens: the same
// browsing as the main-menu shop but wrapping round at both ends, buying with coins (with
// a celebration) or, for the two top guns, by a rewarded video, and Select, which starts
// play with the chosen gun.
#include <array>
#include <string>
#include <vector>

#include "frontend/GunCatalogue.h"
#include "platform/audio/Audio.h"
#include "platform/core/Object.h"

namespace ws {

class Text;
class Image;
class Button;
class BuyPanel;

class GamePlayShopManager : public Component {
  WS_COMPONENT(GamePlayShopManager)
 public:
  static inline Handle<GamePlayShopManager> instance;
  static constexpr int kLastGun = 8;  // the left arrow wraps from gun 0 to here

  std::array<std::string, guns::kGunCount> GunName;
  std::array<int32_t, guns::kGunCount> playerGunPrice{};
  std::array<float, guns::kGunCount> ScopePoint{}, RangePoint{}, StabilityPoint{}, DamagePoint{};
  float FillMaxValue = guns::kFillMaxValue;
  std::vector<Handle<GameObject>> playerGun;  // its length sets where the right arrow wraps
  std::vector<Handle<GameObject>> playerGunModel;
  std::vector<Handle<GameObject>> gunSelector;  // each gun tile's ring, shown on the previewed gun
  std::vector<AudioClipRef> gunsReloadClip;

  int gunIndex = 0;
  Handle<Image> scope, range, stability, damage;
  Handle<Text> GunPrice;
  Handle<Text> GunRequireText;
  Handle<Text> GunnNameTexT;
  Handle<Text> Coin;
  Handle<Button> NextBtn, RightButton, LeftButton;
  Handle<GameObject> Locked, gunPriceImage, NotEnoughCoinsText, GunModels, gunVideoButton;
  Handle<AudioSource> gunReloadAudioSource;
  Handle<GameObject> GunSelectionPanel;
  Handle<BuyPanel> buyPanel_Script;
  Handle<Component> camAnim;     // the intro camera flight
  Handle<Component> AnimCamera;  // the camera that films the intro
  Handle<GameObject> FaderCanvas;

  GamePlayShopManager();
  void awake() override { instance = this; }
  void start() override;
  void update() override;

  void GunSelected(int index);
  void NextGun();
  void PrevGun();
  void GunPrewieu();
  void UpdateCoinsText();
  void Buy();
  void NotEnoughCoins();
  void Select();
  void BuyGun();
  void BuyGunsWithVideo();

 private:
  float lerpSpeed = 0;
};

}  // namespace ws
