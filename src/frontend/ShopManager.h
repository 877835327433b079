#pragma once
// The main-menu gun shop: browse the nine guns with the arrows (stopping at both ends), see
// each one's model, name, price, requirement and four stat bars, and buy it with coins. A
// level scene holds one too, without its screen, so the level controller can show a gun it
// has handed out.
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

class ShopManager : public Component {
  WS_COMPONENT(ShopManager)
 public:
  static inline Handle<ShopManager> instance;

  // The catalogue, one entry per gun index.
  std::array<std::string, guns::kGunCount> gunName;
  std::array<int32_t, guns::kGunCount> playerGunPrice{};
  std::array<float, guns::kGunCount> ScopePoint{}, RangePoint{}, StabilityPoint{}, DamagePoint{};
  float FillMaxValue = guns::kFillMaxValue;
  std::vector<Handle<GameObject>> playerGun;  // its length sets the last gun the arrows reach
  std::vector<Handle<GameObject>> playerGunModel;
  std::vector<AudioClipRef> gunsReloadClip;
  std::vector<Handle<GameObject>> gunSelector;

  int gunIndex = 0;  // the previewed gun
  Handle<Image> scope, range, stability, damage;
  Handle<Text> GunPrice;
  Handle<Text> GunRequireText;
  Handle<Text> GunNameText;
  std::vector<Handle<Text>> Coin;
  Handle<Button> NextBtn, RightButton, LeftButton;
  Handle<GameObject> Locked, gunPriceImage, NotEnoughCoinsText, GunModels, GunVideoBuy;
  Handle<AudioSource> gunReloadAudioSource;

  ShopManager();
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
  void Next();

 private:
  float lerpSpeed = 0;
};

}  // namespace ws
