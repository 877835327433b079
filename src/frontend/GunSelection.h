#pragma once
// Unplaced on purpose: the two shops sell the guns; this older selector has no scene.
// The older gun selector kept beside the shops: pick a gun by its button, buy it with coins
// (the price is each model's ModelSpecs.Worth) and hand its name to the objectives panel.
// Its purchases are listed in "LockedGuns" and chosen guns in "GunSelected2".
#include <array>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class Text;
class Image;
class Button;

class GunSelection : public Component {
  WS_COMPONENT(GunSelection)
 public:
  static constexpr int kEntries = 10;

  std::array<float, kEntries> ScopePoint{}, RangePoint{}, StabilityPoint{}, DamagePoint{};
  float FillMaxValue = 100.0f;
  Handle<Image> scope, range, stability, damage;
  std::vector<Handle<GameObject>> buttons;
  std::vector<Handle<GameObject>> GunSelector;
  std::vector<Handle<GameObject>> GunModel;
  Handle<Button> NextBtn;
  Handle<Text> gunSelectText;
  int selectedBird = 0;
  int gunActive = 0;

  GunSelection();
  void start() override;
  void update() override;

  void SelectionDog(int birdModel);
  void NameSelection(std::string name);
  void Buydog(int selectedBird);
  void HideBirds(int value);
  void UnHideBirds();
};

}  // namespace ws
