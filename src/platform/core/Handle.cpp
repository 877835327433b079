#include "platform/core/Handle.h"

#include <string>

namespace ws {

void detail::emptyHandle(std::string_view typeName) {
  throw EmptyHandleError("dereferencing an empty Handle<" + std::string(typeName) + ">");
}

std::vector<HandleTable::Slot>& HandleTable::slots() {
  // Leaked on purpose: objects destroyed during static teardown still unregister safely.
  static auto* s = new std::vector<Slot>(1);  // slot 0 is never used, so a zero handle is empty
  return *s;
}

std::vector<uint32_t>& HandleTable::freeList() {
  static auto* f = new std::vector<uint32_t>();
  return *f;
}

uint32_t HandleTable::add(Object* o, uint32_t* generation) {
  auto& s = slots();
  auto& f = freeList();
  uint32_t index;
  if (!f.empty()) {
    index = f.back();
    f.pop_back();
  } else {
    index = static_cast<uint32_t>(s.size());
    s.push_back({});
  }
  s[index].ptr = o;
  *generation = s[index].generation;
  return index;
}

void HandleTable::remove(uint32_t index) {
  auto& s = slots();
  if (index == 0 || index >= s.size()) return;
  s[index].ptr = nullptr;
  if (++s[index].generation == 0) s[index].generation = 1;
  freeList().push_back(index);
}

}  // namespace ws
