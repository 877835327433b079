#pragma once
// The winter level's HUD controller: writes caption, total and objective, places the level
// object, tests the win every 0.1 s against the winter kill count, and owns the HUD's kill
// count, gun-switch and scope buttons (its scope operations forward to the winter scopes).
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class Text;
class Button;

class WinterGamePlayController : public Component {
  WS_COMPONENT(WinterGamePlayController)
 public:
  static inline Handle<WinterGamePlayController> instance;
  static constexpr float kCheckPeriod = 0.1f;

  Handle<WinterGamePlayController> gpc;
  std::vector<PrefabRef> Levels;  // level objects; entries 0..24 are used (21 never)
  int numberOfBirds = 0;
  Handle<Text> killCounterText;
  Handle<Text> TotalDucksText;
  Handle<Text> ObjectiveText;
  Handle<Text> LevelNum_Text;
  // Cleared right after the first win report, so the win is reported once.
  bool CompPanelOpen = true;
  Handle<Button> gunSwitchBtn;
  Handle<GameObject> Pistol1ScopeOn_Btn, Pistol1ScopeOff_Btn, Pistol2ScopeOn_Btn, Pistol2ScopeOff_Btn, PDRScopeOn_Btn,
      PDRScopeOff_Btn, QK_ScopeOn_Btn, QK_ScopeOff_Btn, CQ_ScopeOn_Btn, CQ_ScopeOff_Btn, Carbine_ScopeOn_Btn,
      Carbine_ScopeOff_Btn;

  WinterGamePlayController();
  void awake() override;
  void start() override;

  void CheckLevels();
  void LevelComplete();
  void ObjectivePanel();
  void UpdateInfo(int birdHunted2, int pointsScored2);
  int birdHunted() const { return birdHunted_; }
  int pointsScored() const { return pointsScored_; }

 private:
  void placeLevel();
  int birdHunted_ = 0;
  int pointsScored_ = 0;
};

}  // namespace ws
