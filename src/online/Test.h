#pragma once
// The login at the ad platform on the start-up screen, with the real-name
// form the platform may ask for. A successful login or real-name submission
// loads "MainMenu 1". The class is called Test, and its object "Test", because
// that is the login's published name (the start screen's buttons and the
// automation's "Test.Operation" calls use it); it is no test code.
//
// The true name and ID-card number live only in this object and in the
// request address being sent; they are never logged or stored.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "progress/SceneNames.h"

namespace ws {

class InputField;
class Text;

class Test : public Component {
  WS_COMPONENT(Test)
 public:
  static inline Handle<Test> ins;

  // Filled by the scene.
  Handle<GameObject> Verify;
  Handle<InputField> EnterUserId;
  Handle<InputField> EnterUserIdCard;
  Handle<GameObject> Loading;
  Handle<Text> Message;
  Handle<Text> LoadingText;
  // "重试 Retry" on the loading panel: shown after a failed login, runs it again.
  Handle<GameObject> RetryButton;

  std::string userId;
  // Address of the last request built.
  std::string JsonUrl;

  Test();
  void awake() override;
  void start() override;

  void EnterGame();
  void Retry();
  void UserId();
  void Id_Card();
  void login();
  void setIdCard(const std::string& userId, const std::string& true_name, const std::string& id_card);
  void get(const std::string& userId);
  std::string GetTimeStamp() const;
  std::string GetSign(const std::string& time) const;
  void getData();
  void getData2();
  void ProcessJsonData(const std::string& body);
  void ProcessJsonData2(const std::string& body);

  // The scene the player enters after the login.
  static constexpr const char* kMenuScene = scenenames::kMainMenu;
  static constexpr const char* kFailureText = "哦，出错了";

 private:
  Routine send(std::string address, bool setIdCardAnswer);
  // The failure text, and on the login the retry button; a submit keeps its form.
  void failed(bool setIdCardAnswer);
  // The service's error text, or the failure text when it sent none.
  void serviceError(const std::string& msg, bool setIdCardAnswer);
  void enter();

  std::string true_name;
  std::string id_card;
  std::string url = "/v1/user/login";
  std::string domain_;
  std::string key_;
};

}  // namespace ws
