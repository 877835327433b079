// Included first in every web translation unit: what the web toolchain's libc++ (13) lacks
// or does not pull in through other headers.
#pragma once
#ifdef __cplusplus
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

namespace std {
// Floating-point from_chars and to_chars (C++17), which this libc++ lacks. The web runtime
// has only the "C" locale, so strtof and printf read and write the same text.
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  if (first == last || isspace(static_cast<unsigned char>(*first)) || *first == '+') return {first, errc::invalid_argument};
  string text(first, last);
  char* end = nullptr;
  errno = 0;
  const float v = strtof(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, errc::result_out_of_range};
  value = v;
  return {stop, errc()};
}
// The shortest text that reads back as the same float.
inline to_chars_result to_chars(char* first, char* last, float value) {
  char buf[64];
  int n = 0;
  for (int digits = 1; digits <= 9; ++digits) {
    n = snprintf(buf, sizeof buf, "%.*g", digits, double(value));
    if (strtof(buf, nullptr) == value) break;
  }
  if (n < 0 || n > last - first) return {last, errc::value_too_large};
  copy(buf, buf + n, first);
  return {first + n, errc()};
}

// std::atomic<std::shared_ptr> (C++20), with a lock: the web build has one thread.
template <class T>
struct atomic<shared_ptr<T>> {
  atomic() = default;
  atomic(shared_ptr<T> v) : v_(std::move(v)) {}
  atomic(const atomic&) = delete;
  shared_ptr<T> load(memory_order = memory_order_seq_cst) const {
    lock_guard<mutex> l(m_);
    return v_;
  }
  void store(shared_ptr<T> v, memory_order = memory_order_seq_cst) {
    lock_guard<mutex> l(m_);
    v_.swap(v);
  }
  shared_ptr<T> exchange(shared_ptr<T> v, memory_order = memory_order_seq_cst) {
    lock_guard<mutex> l(m_);
    v_.swap(v);
    return v;
  }
  bool compare_exchange_strong(shared_ptr<T>& expected, shared_ptr<T> desired, memory_order = memory_order_seq_cst) {
    lock_guard<mutex> l(m_);
    if (v_ == expected) {
      v_ = std::move(desired);
      return true;
    }
    expected = v_;
    return false;
  }
  bool compare_exchange_weak(shared_ptr<T>& expected, shared_ptr<T> desired, memory_order o = memory_order_seq_cst) {
    return compare_exchange_strong(expected, std::move(desired), o);
  }
  operator shared_ptr<T>() const { return load(); }

 private:
  mutable mutex m_;
  shared_ptr<T> v_;
};
}  // namespace std
#endif
