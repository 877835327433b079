#include "level/Clock.h"

#include <spdlog/spdlog.h>

#include <string>

#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "online/AdAutoLoad.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"
#include "weapons/raycastfire.h"

namespace ws {

namespace {

void setText(const Handle<Text>& h, const std::string& s) {
  if (Text* t = h.get()) t->text = s;
}

void setShown(const Handle<GameObject>& h, bool on) {
  if (GameObject* g = h.get()) g->setActive(on);
}

// The HUD controller has taken the win, or the level has ended otherwise: its time no
// longer runs out.
bool levelOver() {
  GamePlayController* gpc = GamePlayController::instance.get();
  GameManager* gm = GameManager::instance.get();
  return (gpc && !gpc->CompPanelOpen) || (gm && gm->levelOver());
}

const Vec4 kRed{1, 0, 0, 1};
const Vec4 kWhite{1, 1, 1, 1};

}  // namespace

Clock::Clock() {
  publish("WantToRevive", &Clock::WantToRevive);
  publish("gameover", &Clock::gameover);
  publish("Revive", &Clock::Revive);
  publish("GetMoreTime", &Clock::GetMoreTime);
  publish("timescalec", &Clock::timescalec);
  // The weapon cycle plays the clock's game-over sound when the last round is spent.
  publish("GameOverSound", [this](const Args&) {
    if (AudioSource* a = GameOverSound.get()) a->play();
  });
}

std::string Clock::secondsText(int seconds) {
  std::string s = std::to_string(seconds);
  return seconds >= 0 && seconds < 10 ? "0" + s : s;
}

void Clock::start() {
  // A clock of an unloaded scene reads as absent.
  if (!Instance) Instance = this;
  setText(timersec, secondsText(static_cast<int>(totalsec)));
  setText(timermin, std::to_string(Totalmin));
}

void Clock::colour(const Vec4& c) {
  for (Handle<Text>* h : {&timersec, &timermin, &DOTS})
    if (Text* t = h->get()) t->color = c;
}

void Clock::update() {
  // A won level is over: its time no longer runs out, and a revive offer still open closes
  // rather than ending the level as time-over before the level-complete screen.
  if (timeOver_ || levelOver()) {
    if (revive) setShown(RevivePopup, false);
    revive = false;
    return;
  }
  const float dt = world().time().deltaTime;
  elapsed_ += dt;
  if (playfirst) {
    totalsec -= dt;
    Seconds = static_cast<int>(totalsec);  // toward zero
    setText(timersec, secondsText(Seconds));
    // totalsec has dropped below 1: the next minute starts at 59, so each later minute
    // lasts about 58 s. The display goes straight to m:59: a frame of "0:00" when a clock
    // starts at 1:00 read as time over.
    if (Seconds == 0) {
      totalsec = 59;
      Seconds = 59;
      Totalmin -= 1;
      setText(timermin, std::to_string(Totalmin));
      setText(timersec, secondsText(Seconds));
      if (Totalmin < 0) {
        setText(timermin, "0");
        setText(timersec, secondsText(0));
        coinAmount = store().getInt(keys::kTotalCoins);
        WantToRevive();
      }
    }
  }

  if (Seconds <= kWarningSeconds && Totalmin <= 0) colour(kRed);

  // The revive's countdown stands while its advert shows: an advert longer than the offer
  // would otherwise pay after time-over.
  AdAutoLoad* ads = AdAutoLoad::instance.get();
  if (revive && !(ads && ads->showingFor(this))) {
    revivesec -= dt;
    ReviveSec = static_cast<int>(revivesec);
    setText(ReviveTime, std::to_string(ReviveSec));
    if (Image* bar = ReviveBar.get()) bar->setFillAmount(revivesec / kReviveSeconds);
    // Truncation toward zero keeps ReviveSec at 0 down to -1: the pop-up stays about 11 s.
    if (ReviveSec < 0) {
      setShown(RevivePopup, false);
      world().setTimeScale(0);
      gameover();
      revive = false;
    }
  }
}

void Clock::WantToRevive() {
  setShown(RevivePopup, true);
  playfirst = false;
  revive = true;
  revivesec = kReviveSeconds;
}

void Clock::gameover() {
  timeOver_ = true;
  // The time-over screen ends the level as a fail would: nothing fires and no win follows.
  if (GameManager* gm = GameManager::instance.get()) gm->takeEnd(LevelEnd::Failed);
  if (raycastfire* rf = raycastfire::instance.get()) rf->gameObject()->setActive(false);
  if (AudioSource* a = GameOverSound.get()) a->play();
  setShown(TimeOver, true);
  if (GameManager* gm = GameManager::instance.get()) {
    setShown(gm->UIControls, false);
    setShown(gm->Target_Panel, false);
    if (AudioSource* m = gm->BG_Music.get()) m->stop();
  }
  if (GamePlayController* gpc = GamePlayController::instance.get()) setShown(gpc->AimBtn, false);
  world().setTimeScale(0);
}

void Clock::Revive() {
  AdAutoLoad* ads = AdAutoLoad::instance.get();
  if (!ads || !ads->hasReady() || !revive) return;  // the revive countdown just goes on
  ads->showRewarded(
      this, "GetMoreTime",
      {.label = reward_label::kMoreTime, .accept = [this] { return !timeOver_; }, .granted = [this] { GetMoreTime(); }});
}

void Clock::GetMoreTime() {
  // A level already over stays over, rather than a clock counting behind the time-over screen.
  if (timeOver_) {
    spdlog::info("revive after time-over; the level stays over");
    return;
  }
  Totalmin = kMoreTimeMinutes;
  totalsec = kMoreTimeSeconds;
  revive = false;
  setText(timersec, secondsText(static_cast<int>(kMoreTimeSeconds)));
  setText(timermin, std::to_string(kMoreTimeMinutes));
  playfirst = true;
  colour(kWhite);
  setShown(RevivePopup, false);
}

void Clock::timescalec() { world().setTimeScale(0); }

}  // namespace ws
