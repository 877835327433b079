/*
 * Runs urlEncode, urlDecode, buildQuery and md5Hex on fixed inputs and compares the results with
 * exact expected strings. The inputs lean on what a signed query meets: reserved characters, UTF-8
 * text, raw bytes and empty values.
 */
#include <gtest/gtest.h>

#include "platform/net/Md5.h"
#include "platform/net/UrlEncode.h"

namespace ws {
namespace {

// Each pair is checked both ways, so the escapes must match to the letter case and decode back to
// the same bytes. Escaping works per byte, not per character: 张 is E5 BC A0 in UTF-8 and becomes
// %E5%BC%A0.
TEST(UrlEncode, EncodesQueryValuesAsUtf8PercentEscapes) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"", ""},
      {"AZaz09", "AZaz09"},
      {"-._~", "-._~"},
      {" ", "%20"},
      {"+", "%2B"},
      {"a b+c", "a%20b%2Bc"},
      {"&=?/#%", "%26%3D%3F%2F%23%25"},
      {"!*'();:@$,[]", "%21%2A%27%28%29%3B%3A%40%24%2C%5B%5D"},
      {"张三", "%E5%BC%A0%E4%B8%89"},
      {"超时复活+时长", "%E8%B6%85%E6%97%B6%E5%A4%8D%E6%B4%BB%2B%E6%97%B6%E9%95%BF"},
      {"结算视频双倍金币", "%E7%BB%93%E7%AE%97%E8%A7%86%E9%A2%91%E5%8F%8C%E5%80%8D%E9%87%91%E5%B8%81"},
      {std::string("\0\x7f\xff", 3), "%00%7F%FF"},
      {"\r\n", "%0D%0A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(urlEncode(c.in), c.out) << c.in;
    EXPECT_EQ(urlDecode(c.out), c.in) << c.out;
  }
}

// A plus stays a plus, since a space is written as %20. A percent sign without two hex digits
// after it is kept as it stands, and lowercase hex digits are accepted.
TEST(UrlEncode, DecodeKeepsPlusAndMalformedEscapes) {
  EXPECT_EQ(urlDecode("a+b"), "a+b");
  EXPECT_EQ(urlDecode("%e5%bc%a0"), "张");
  EXPECT_EQ(urlDecode("%"), "%");
  EXPECT_EQ(urlDecode("%4"), "%4");
  EXPECT_EQ(urlDecode("%zz1"), "%zz1");
  EXPECT_EQ(urlDecode("100%"), "100%");
}

// Keys are escaped like values, and an empty value keeps its equals sign.
TEST(UrlEncode, BuildQueryKeepsOrderAndEmptyValues) {
  const QueryParams params = {{"package_id", "43"}, {"user_id", ""}, {"a b", "x&y"}, {"z", "1"}};
  EXPECT_EQ(buildQuery(params), "package_id=43&user_id=&a%20b=x%26y&z=1");
  EXPECT_EQ(buildQuery({}), "");
}

TEST(Md5, KnownVectors) {
  struct Case {
    std::string in;
    const char* hex;
  };
  // The last input gives its length, because a plain literal would end at the NUL.
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890", "57edf4a22be3c955ac49da2e2107b67a"},
      {"超时复活+时长", "ac2d22cc268af9f500b361096c22060e"},
      {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
  };
  for (const auto& c : cases) EXPECT_EQ(md5Hex(c.in), c.hex) << c.in;
}

}  // namespace
}  // namespace ws
