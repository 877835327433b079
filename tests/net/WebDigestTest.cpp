// The web build's own MD5 and SHA-256 (it has no OpenSSL): known answers, and agreement with
// OpenSSL on the lengths where the padding changes (55/56 bytes fit one block or spill over).
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "platform/web/Digest.h"

namespace {

template <std::size_t N>
std::string hex(const std::array<std::uint8_t, N>& d) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (auto b : d) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

std::string openssl(std::string_view bytes, const EVP_MD* md) {
  unsigned char d[EVP_MAX_MD_SIZE];
  unsigned n = 0;
  EVP_Digest(bytes.data(), bytes.size(), d, &n, md, nullptr);
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (unsigned i = 0; i < n; ++i) {
    s += digits[d[i] >> 4];
    s += digits[d[i] & 15];
  }
  return s;
}

TEST(WebDigest, KnownAnswers) {
  struct Case {
    const char* text;
    const char* md5;
    const char* sha256;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "f7846f55cf23e14eebeab5b4e1550cad5b509e3348fbc4efa3a1413d393cb650"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hex(ws::web::md5(c.text)), c.md5) << c.text;
    EXPECT_EQ(hex(ws::web::sha256(c.text)), c.sha256) << c.text;
  }
}

TEST(WebDigest, AgreesWithOpenSslAcrossBlockEdges) {
  for (std::size_t n : {1, 55, 56, 57, 63, 64, 65, 119, 120, 128, 1000}) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += char((i * 131 + 7) & 0xff);  // every byte value, not only text
    EXPECT_EQ(hex(ws::web::md5(s)), openssl(s, EVP_md5())) << n;
    EXPECT_EQ(hex(ws::web::sha256(s)), openssl(s, EVP_sha256())) << n;
  }
}

}  // namespace
