#pragma once
// Values passed to bound operations ("GameManager.Next", a level index, a flag, a hit point).
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace ws {

// A point travels as a Vec3 (a "hitvector" message); it is the last alternative so the
// others keep their indices.
using Value = std::variant<std::monostate, double, bool, std::string, Vec3>;
using Args = std::vector<Value>;
using Operation = std::function<void(const Args&)>;

namespace detail {

template <class T>
T fromValue(const Value& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* d = std::get_if<double>(&v)) return *d != 0.0;
    return false;
  } else if constexpr (std::is_arithmetic_v<U>) {
    if (auto* d = std::get_if<double>(&v)) return static_cast<U>(*d);
    if (auto* b = std::get_if<bool>(&v)) return static_cast<U>(*b);
    return U{};
  } else if constexpr (std::is_same_v<U, std::string>) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
  } else if constexpr (std::is_same_v<U, Vec3>) {
    if (auto* p = std::get_if<Vec3>(&v)) return *p;
    return Vec3(0.0f);
  } else {
    static_assert(sizeof(U) == 0, "unsupported operation argument type");
  }
}

template <class C, class R, class... A, size_t... I>
void callWith(C* self, R (C::*fn)(A...), const Args& args, std::index_sequence<I...>) {
  static const Value kNone;
  (self->*fn)(fromValue<A>(I < args.size() ? args[I] : kNone)...);
}

}  // namespace detail

// Wraps a member function so it can be called with loosely typed arguments.
template <class C, class R, class... A>
Operation bindOperation(C* self, R (C::*fn)(A...)) {
  return [self, fn](const Args& args) { detail::callWith(self, fn, args, std::index_sequence_for<A...>{}); };
}

}  // namespace ws
