#pragma once
// The minutes-and-seconds countdown of a level. When it runs out it offers a revive pop-up
// with its own 10-second countdown and bar: a watched video (Revive, then GetMoreTime) adds
// about two minutes and counts on; letting the pop-up run out ends the level as time-over.
// Counts game time, so it stands while the time scale is 0.
#include "platform/core/Object.h"

namespace ws {

class AudioSource;
class Image;
class Text;

class Clock : public Component {
  WS_COMPONENT(Clock)
 public:
  // The first clock that started in the current scene.
  static inline Handle<Clock> Instance;

  static constexpr float kReviveSeconds = 10.0f;
  static constexpr int kWarningSeconds = 30;
  // What a watched revive video gives: 1:59 on the display.
  static constexpr int kMoreTimeMinutes = 1;
  static constexpr float kMoreTimeSeconds = 59.0f;

  Handle<Text> timersec;
  Handle<Text> timermin;
  Handle<Text> DOTS;
  int Totalmin = 0;
  float totalsec = 0;
  int Seconds = 0;
  int coinAmount = 0;  // "TotalCoins" when the time ran out
  Handle<GameObject> TimeOver;
  Handle<AudioSource> GameOverSound;
  Handle<GameObject> RevivePopup;
  bool playfirst = true;  // the main countdown runs
  bool revive = false;    // the revive countdown runs
  float revivesec = 0;
  int ReviveSec = 0;
  Handle<Text> ReviveTime;
  Handle<Image> ReviveBar;

  Clock();
  void start() override;
  void update() override;

  void WantToRevive();
  void gameover();
  void Revive();
  void GetMoreTime();
  void timescalec();

  // Game seconds the clock has counted (the revive offer's included): the hunt's time.
  float elapsed() const { return elapsed_; }
  // The seconds as the display writes them: two digits.
  static std::string secondsText(int seconds);

 private:
  void colour(const Vec4& c);
  bool timeOver_ = false;  // gameover has run: the level has ended
  float elapsed_ = 0.0f;
};

}  // namespace ws
