#include "frontend/Localisation.h"

#include <array>
#include <utility>

namespace ws {
namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 8> kStrings = {{
    {"Guns.RequiredForLevel03", "第3关必备  REQUIRED FOR LEVEL 3"},
    {"Guns.RequiredForLevel05", "第5关必备  REQUIRED FOR LEVEL 5"},
    {"Guns.RequiredForLevel07", "第7关必备  REQUIRED FOR LEVEL 7"},
    {"Guns.RequiredForLevel09", "第9关必备  REQUIRED FOR LEVEL 9"},
    {"Guns.RequiredForLevel11", "第11关必备  REQUIRED FOR LEVEL 11"},
    {"Guns.RequiredForLevel13", "第13关必备  REQUIRED FOR LEVEL 13"},
    {"Guns.RequiredForLevel15", "第15关必备  REQUIRED FOR LEVEL 15"},
    {"Guns.RequiredForLevel18", "第18关必备  REQUIRED FOR LEVEL 18"},
}};

}  // namespace

const char* localised(std::string_view key) {
  for (const auto& [k, v] : kStrings)
    if (k == key) return v;
  return nullptr;
}

}  // namespace ws
