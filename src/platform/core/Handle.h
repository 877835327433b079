#pragma once
// Generation-checked references. A handle reads as empty once its target is destroyed
// (objects, components) or its scene is unloaded, so no raw pointer outlives what it names.
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ws {

// Dereferencing an empty handle, in every build type.
class EmptyHandleError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {
// "ws::GameManager" for T = ws::GameManager, read from the compiler's name of this function;
// works for types that are only declared.
template <class T>
constexpr std::string_view handleTypeName() {
  std::string_view f = __PRETTY_FUNCTION__;
  const size_t start = f.find("T = ");
  if (start == std::string_view::npos) return "?";
  const size_t end = f.find_first_of(";]", start + 4);
  return f.substr(start + 4, end == std::string_view::npos ? std::string_view::npos : end - start - 4);
}
[[noreturn]] void emptyHandle(std::string_view typeName);
}  // namespace detail

class Object;

class HandleTable {
 public:
  struct Slot {
    Object* ptr = nullptr;
    uint32_t generation = 1;
  };
  static uint32_t add(Object* o, uint32_t* generation);
  static void remove(uint32_t index);
  static Object* lookup(uint32_t index, uint32_t generation) {
    auto& s = slots();
    return index < s.size() && s[index].generation == generation ? s[index].ptr : nullptr;
  }

 private:
  static std::vector<Slot>& slots();
  static std::vector<uint32_t>& freeList();
};

// Everything a handle can point to: game objects and components.
class Object {
 public:
  Object() { index_ = HandleTable::add(this, &generation_); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { HandleTable::remove(index_); }
  uint32_t handleIndex() const { return index_; }
  uint32_t handleGeneration() const { return generation_; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const T* t) {  // NOLINT: implicit on purpose, handles are assigned from live pointers
    if (t) {
      index_ = t->handleIndex();
      generation_ = t->handleGeneration();
    }
  }
  // Only towards a base class: a handle never claims its target is something it may not be.
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.get())) {}

  T* get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(HandleTable::lookup(index_, generation_));
  }
  T* operator->() const {
    T* p = get();
    if (!p) [[unlikely]]
      detail::emptyHandle(detail::handleTypeName<T>());
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { index_ = 0, generation_ = 0; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace ws
