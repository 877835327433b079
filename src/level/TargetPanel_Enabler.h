#pragma once
// The target board of a main-ladder level: names and totals of up to three rows, the running
// counts (written by the shot resolution as kills land) and three stars that pop when the
// level's star tests hold. The stars are a display only; the HUD controller decides the win.
//
// The board also keeps the best number of stars earned in each won level, under
// keys::levelStarsKey(level), for the level selection to show.
#include <array>
#include <vector>

#include "level/LevelCatalogue.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace ws {

class AudioSource;
class Text;

namespace stars {

inline constexpr int kStarCount = 3;

// One star's test and how its pop looks and sounds. A star holds when both goals hold.
struct StarRule {
  bool used = false;
  std::array<catalogue::KillGoal, 2> goals{};
  bool sound = true;
  Ease enlarge = Ease::OutBounce;  // step 2: scale up to 7
  Ease fly = Ease::Linear;         // step 4: fly to its place on the board
};

struct LevelStars {
  std::array<StarRule, kStarCount> star{};
  bool twoStars = false;       // placeholder 2 hidden every frame
  bool eagleBlocks12 = false;  // any eagle skips the tests of stars 1 and 2
};

inline constexpr float kPopScale = 7.0f;
inline constexpr float kEnlargeSeconds = 0.5f;
inline constexpr float kShrinkSeconds = 0.1f;
inline constexpr float kFlySeconds = 0.3f;

namespace detail {
using catalogue::KillGoal;
using S = Species;
constexpr KillGoal eq(S s, int n) { return {s, catalogue::Compare::Exactly, n}; }
constexpr KillGoal ge(S s, int n) { return {s, catalogue::Compare::AtLeast, n}; }
constexpr KillGoal any() { return {S::Duck, catalogue::Compare::AtLeast, 0}; }
constexpr StarRule star(KillGoal a, KillGoal b = any()) { return {true, {a, b}, true, Ease::OutBounce, Ease::Linear}; }
constexpr StarRule silent(StarRule r) { return r.sound = false, r; }
// Where the pop uses the tween system's default ease instead.
constexpr StarRule plainEnlarge(StarRule r) { return r.enlarge = Ease::OutQuad, r; }
constexpr StarRule plainFly(StarRule r) { return r.fly = Ease::OutQuad, r; }
constexpr LevelStars three(StarRule a, StarRule b, StarRule c) { return {{a, b, c}, false, false}; }
constexpr LevelStars two(StarRule a, StarRule b) { return {{a, b, StarRule{}}, true, false}; }
}  // namespace detail

// clang-format off
inline constexpr std::array<LevelStars, catalogue::kLevelCount> kLevelStars = [] {
  using namespace detail;
  std::array<LevelStars, catalogue::kLevelCount> t{{
    three(star(eq(S::Duck, 2)),  star(eq(S::Eagle, 2)),              star(ge(S::Duck, 2), ge(S::Eagle, 2))),
    three(star(eq(S::Duck, 4)),  plainEnlarge(star(eq(S::Bear, 1))), star(ge(S::Duck, 4), ge(S::Bear, 1))),
    three(star(eq(S::Duck, 2)),  star(eq(S::Eagle, 3)),              star(ge(S::Duck, 2), ge(S::Eagle, 3))),
    three(star(eq(S::Duck, 6)),  star(eq(S::Deer, 2)),               star(ge(S::Duck, 6), ge(S::Deer, 2))),
    three(star(eq(S::Duck, 3)),  star(eq(S::Eagle, 4)),              star(ge(S::Duck, 3), ge(S::Eagle, 4))),
    three(star(eq(S::Duck, 8)),  star(eq(S::Deer, 2)),               star(ge(S::Duck, 8), ge(S::Deer, 2))),
    three(star(eq(S::Duck, 5)),  star(eq(S::Eagle, 4)),              star(ge(S::Duck, 5), ge(S::Eagle, 4))),
    three(star(eq(S::Duck, 10)), star(eq(S::Bear, 2)),               star(ge(S::Duck, 10), ge(S::Bear, 2))),
    three(star(eq(S::Duck, 5)),  star(eq(S::Eagle, 6)),              star(ge(S::Duck, 5), ge(S::Eagle, 6))),
    three(star(eq(S::Duck, 12)), star(eq(S::Deer, 2)),               plainFly(star(ge(S::Duck, 12), ge(S::Deer, 2)))),
    three(star(eq(S::Duck, 13)), star(ge(S::Bear, 1)),               star(ge(S::Duck, 13), ge(S::Bear, 1))),
    three(star(eq(S::Eagle, 6)), plainFly(silent(star(eq(S::Duck, 6)))), star(ge(S::Duck, 6), ge(S::Eagle, 6))),
    three(plainFly(star(eq(S::Duck, 15))), star(ge(S::Deer, 1)),     plainFly(silent(star(ge(S::Duck, 15), ge(S::Deer, 1))))),
    three(star(eq(S::Duck, 16)), star(eq(S::Deer, 1)),               star(ge(S::Duck, 16), ge(S::Deer, 1))),
    three(star(eq(S::Duck, 9)),  star(eq(S::Eagle, 8)),              star(ge(S::Duck, 9), ge(S::Eagle, 8))),
    two(star(eq(S::Duck, 18)),   star(ge(S::Duck, 18), eq(S::Eagle, 0))),
    two(star(eq(S::Duck, 19)),   star(ge(S::Duck, 19), eq(S::Eagle, 0))),
    two(star(eq(S::Duck, 20)),   star(ge(S::Duck, 20), eq(S::Eagle, 0))),
    three(star(eq(S::Duck, 10)), star(eq(S::Eagle, 11)),             star(ge(S::Duck, 10), ge(S::Eagle, 11))),
    three(star(eq(S::Duck, 22)), star(ge(S::Duck, 22), eq(S::Eagle, 0)),
          plainFly(silent(star(ge(S::Duck, 22), eq(S::Eagle, 0))))),
  }};
  t[19].eagleBlocks12 = true;
  return t;
}();
// clang-format on

// The star rules of a level, or nullptr outside 0..19.
const LevelStars* levelStars(int level);
bool holds(const StarRule& r, const catalogue::Kills& k);

}  // namespace stars

class TargetPanel_Enabler : public Component {
  WS_COMPONENT(TargetPanel_Enabler)
 public:
  static inline Handle<TargetPanel_Enabler> instance;

  Handle<Text> TotalKill1, TotalKill2, TotalKill3;
  // Running counts of rows 1 and 2, written by the shot resolution; row 3 is never written.
  Handle<Text> currentText1, currentText2, currentText3;
  Handle<Text> TargetName1, TargetName2, TargetName3;
  Handle<Text> KillCounter_Text;                         // level 0's kill count, written by the shot resolution
  Handle<GameObject> KillCounterText, InitialPos;        // not used
  std::vector<Handle<GameObject>> currentTextTransform;  // not used
  std::array<Handle<GameObject>, 3> emptyStars;
  std::array<Handle<GameObject>, 3> targetStars;  // the stars that pop
  std::array<Handle<GameObject>, 3> TargetPos;    // where each star flies after its pop
  Handle<AudioSource> StarPoping;
  // Star 0, 1, 2 has not finished its pop yet.
  bool target1 = true, target2 = true, target3 = true;

  void start() override;
  void update() override;

  // Stars whose pop has started in this level.
  int starsEarned() const;
  // Stars the level has earned once it is won: those popped and those whose test holds now
  // and would pop in the next frames.
  int starsAtWin() const;

 private:
  bool& flag(int slot);
  void pop(int slot, const stars::StarRule& rule);
  void keepBest();

  int level_ = -1;
  int savedBest_ = 0;  // the stored best, once read
  std::array<bool, 3> earned_{};
};

}  // namespace ws
