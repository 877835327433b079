#pragma once
// The consent screen: the player accepts the user agreement and privacy
// policy before the game connects to its online services. The decision is
// not stored; every run asks again.
#include <string>

#include "platform/core/Object.h"

namespace ws {

class LoadScene : public Component {
  WS_COMPONENT(LoadScene)
 public:
  // Shown while the game connects.
  Handle<GameObject> Loading;

  LoadScene();

  void Agree();
  void DisAgree();
  void Agreement();
  void Privacy();
  void ThirdParty();

  static constexpr const char* kAgreementPath = "/protocol.html";
  static constexpr const char* kPrivacyPath = "/privacy.html";
  static constexpr const char* kThirdPartyPath = "/sdk_list.html";

 private:
  void openPolicy(const char* path);
};

}  // namespace ws
