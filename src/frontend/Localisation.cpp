#include "frontend/Localisation.h"

#include <array>
#include <utility>

namespace ws {
namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 26> kStrings = {{
    {"Guns.RequiredForLevel03", "第3关必备  REQUIRED FOR LEVEL 3"},
    {"Guns.RequiredForLevel05", "第5关必备  REQUIRED FOR LEVEL 5"},
    {"Guns.RequiredForLevel07", "第7关必备  REQUIRED FOR LEVEL 7"},
    {"Guns.RequiredForLevel09", "第9关必备  REQUIRED FOR LEVEL 9"},
    {"Guns.RequiredForLevel11", "第11关必备  REQUIRED FOR LEVEL 11"},
    {"Guns.RequiredForLevel13", "第13关必备  REQUIRED FOR LEVEL 13"},
    {"Guns.RequiredForLevel15", "第15关必备  REQUIRED FOR LEVEL 15"},
    {"Guns.RequiredForLevel18", "第18关必备  REQUIRED FOR LEVEL 18"},
    // The main-menu shop's twins of the texts above, each with its own level.
    {"Shop.RequiredForLevel03", "第3关必备  REQUIRED FOR LEVEL 03"},
    {"Shop.RequiredForLevel05", "第5关必备  REQUIRED FOR LEVEL 05"},
    {"Shop.RequiredForLevel08", "第8关必备  REQUIRED FOR LEVEL 08"},
    {"Shop.RequiredForLevel10", "第10关必备  REQUIRED FOR LEVEL 10"},
    {"Shop.RequiredForLevel13", "第13关必备  REQUIRED FOR LEVEL 13"},
    {"Shop.RequiredForLevel15", "第15关必备  REQUIRED FOR LEVEL 15"},
    {"Shop.RequiredForLevel17", "第17关必备  REQUIRED FOR LEVEL 17"},
    {"Shop.RequiredForLevel20", "第20关必备  REQUIRED FOR LEVEL 20"},
    // The settings' switches.
    {"Switch.On", "开 ON"},
    {"Switch.Off", "关 OFF"},
    // The login's failure text, and the ad platform's messages, keyed by the message itself.
    {"Platform.Failure", "哦，出错了  Oops, something went wrong"},
    {"Platform.参数错误", "参数错误  The request was not understood"},
    {"Platform.签名错误", "签名错误  The request's signature was refused"},
    {"Platform.请求已过期", "请求已过期  The request has expired"},
    {"Platform.用户不存在", "用户不存在  No such player"},
    {"Platform.请输入真实姓名", "请输入真实姓名  Please enter your real name"},
    {"Platform.身份证信息有误，请重新输入", "身份证信息有误，请重新输入  Wrong ID card details, please try again"},
    // The line under any other message of the platform, which is shown as it came (a key
    // outside the messages' own, so no message can stand for it).
    {"Online.PlatformMessage", "游戏服务的消息  Message from the game service"},
}};

}  // namespace

const char* localised(std::string_view key) {
  for (const auto& [k, v] : kStrings)
    if (k == key) return v;
  return nullptr;
}

}  // namespace ws
