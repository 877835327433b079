// The ad platform's answers as the login and the advert callback read them.
#include <cstdint>
#include <string_view>

#include "online/AdPlatformRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  if (auto login = ws::adplatform::readLoginAnswer(body)) {
    volatile size_t n = login->errno_.size() + login->msg.size() + login->data.user_id.size() + login->data.t.size();
    (void)n;
  }
  if (auto answer = ws::adplatform::readControllerAnswer(body)) {
    volatile size_t n = answer->msg.size() + answer->data.msg.size();
    (void)n;
  }
  return 0;
}
