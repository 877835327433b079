// The log filter every outside text passes: valid UTF-8 without controls or direction
// controls, cut at its limit.
#include <gtest/gtest.h>

#include "online/OnlineLog.h"

namespace ws::online {
namespace {

TEST(LogSafe, PassesValidTextAndMarksTheRest) {
  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain", "msg: ok", "msg: ok"},
      {"Chinese and an emoji", "哦，出错了 \xf0\x9f\xa6\x86", "哦，出错了 \xf0\x9f\xa6\x86"},
      {"control characters", "a\nb\x1b[31m\x7f", "a?b?[31m?"},
      {"a stray byte",
       "a\xff"
       "b",
       "a?b"},
      {"a cut sequence", "a\xe5\x87", "a??"},
      {"an overlong slash", "\xc0\xaf", "??"},
      {"a surrogate", "\xed\xa0\x80", "???"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "????"},
      {"right-to-left override",
       "abc\xe2\x80\xae"
       "cba",
       "abc?cba"},
      {"isolates and marks", "\xe2\x81\xa6x\xe2\x81\xa9\xe2\x80\x8f\xd8\x9c", "?x???"},
      {"a C1 control", "\xc2\x85", "?"},
  };
  for (const Case& c : cases) EXPECT_EQ(logSafe(c.in), c.out) << c.what;
}

TEST(LogSafe, CutsLongLinesAndNeverGrowsBeyondTheLimit) {
  EXPECT_EQ(logSafe(std::string(5000, 'x'), 10), std::string(10, 'x') + "... (cut)");
  // A sequence cut by the limit is marked, never passed half.
  EXPECT_EQ(logSafe("ab中", 3), "ab?... (cut)");
}

}  // namespace
}  // namespace ws::online
