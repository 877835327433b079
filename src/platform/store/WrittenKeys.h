#pragma once
// Shared by the store implementations: builds the writtenKeys() listing from
// an int map and a string map (ints first where a key holds both).
#include <map>

#include "platform/store/Store.h"

namespace ws::detail {

inline std::vector<std::pair<std::string, StoredValue>> mergeWrittenKeys(const std::map<std::string, int32_t>& ints,
                                                                         const std::map<std::string, std::string>& strings) {
  std::vector<std::pair<std::string, StoredValue>> out;
  out.reserve(ints.size() + strings.size());
  auto i = ints.begin();
  auto s = strings.begin();
  while (i != ints.end() || s != strings.end()) {
    if (s == strings.end() || (i != ints.end() && i->first <= s->first)) {
      out.emplace_back(i->first, i->second);
      ++i;
    } else {
      out.emplace_back(s->first, s->second);
      ++s;
    }
  }
  return out;
}

}  // namespace ws::detail
