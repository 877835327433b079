/*
 * Keeps integers and strings in two separate ordered maps, so nothing outlives the object. One
 * mutex guards both maps, and every override holds it for its whole call. The mutex is not
 * recursive, so the overrides must not call one another.
 */
#include <map>
#include <mutex>

#include "platform/store/Store.h"
#include "platform/store/WrittenKeys.h"

namespace ws {
namespace {

class MemoryStore final : public Store {
 public:
  int32_t getInt(const std::string& key) override {
    std::lock_guard lock(mutex_);
    auto it = ints_.find(key);
    return it == ints_.end() ? 0 : it->second;
  }

  void setInt(const std::string& key, int32_t value) override {
    std::lock_guard lock(mutex_);
    ints_[key] = value;
  }

  std::string getString(const std::string& key) override {
    std::lock_guard lock(mutex_);
    auto it = strings_.find(key);
    return it == strings_.end() ? std::string() : it->second;
  }

  void setString(const std::string& key, const std::string& value) override {
    std::lock_guard lock(mutex_);
    strings_[key] = value;
  }

  // The single lock covers the whole batch, so a reader on another thread sees none of it or all
  // of it. If a key comes twice with the same type, the later entry wins.
  void setAll(const std::vector<std::pair<std::string, StoredValue>>& writes) override {
    std::lock_guard lock(mutex_);
    for (const auto& [key, value] : writes) {
      if (const int32_t* i = std::get_if<int32_t>(&value))
        ints_[key] = *i;
      else
        strings_[key] = std::get<std::string>(value);
    }
  }

  std::vector<std::pair<std::string, StoredValue>> writtenKeys() override {
    std::lock_guard lock(mutex_);
    return detail::mergeWrittenKeys(ints_, strings_);
  }

 private:
  std::mutex mutex_;
  std::map<std::string, int32_t> ints_;
  std::map<std::string, std::string> strings_;
};

}  // namespace

std::unique_ptr<Store> makeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace ws
