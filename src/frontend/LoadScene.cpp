/*
 * Handles the consent screen's buttons. Agreeing shows the loading object, enters the game and
 * then starts the ad SDK; disagreeing quits. The three policy buttons share openPolicy, which
 * joins the configured server and a fixed path.
 */
#include "frontend/LoadScene.h"

#include <spdlog/spdlog.h>

#include "online/AdAutoLoad.h"
#include "online/OnlineSettings.h"
#include "online/Test.h"
#include "platform/app/AppServices.h"

namespace ws {

LoadScene::LoadScene() {
  publish("Agree", &LoadScene::Agree);
  publish("DisAgree", &LoadScene::DisAgree);
  publish("Agreement", &LoadScene::Agreement);
  publish("Privacy", &LoadScene::Privacy);
  publish("ThirdParty", &LoadScene::ThirdParty);
}

void LoadScene::Agree() {
  if (GameObject* l = Loading.get()) l->setActive(true);
  if (Test* t = Test::ins.get())
    t->EnterGame();
  else
    spdlog::warn("consent given but there is no login on this screen");
  // Agree is the one place here that starts the ad SDK, so opening a policy or refusing does not.
  if (AdAutoLoad* a = AdAutoLoad::instance.get()) a->InitSDK();
}

void LoadScene::DisAgree() { appServices().quit(); }

void LoadScene::Agreement() { openPolicy(kAgreementPath); }
void LoadScene::Privacy() { openPolicy(kPrivacyPath); }
void LoadScene::ThirdParty() { openPolicy(kThirdPartyPath); }

void LoadScene::openPolicy(const char* path) {
  const std::string server = online::OnlineConfig::fromSettings().policyServer;
  // Without a server the address would be a bare path, so nothing is opened.
  if (server.empty()) {
    spdlog::warn("policy server not set; cannot open {}", path);
    return;
  }
  appServices().openUrl(server + path);
}

}  // namespace ws
