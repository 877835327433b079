// The OpenSSL calls the game makes, answered by the web build's own routines.
#include <unistd.h>

#include <cstring>
#include <string_view>

#include "platform/web/Digest.h"
#include "platform/web/compat/openssl/crypto.h"
#include "platform/web/compat/openssl/evp.h"
#include "platform/web/compat/openssl/rand.h"

struct ws_web_md {
  int size;
};

// The addresses of these two objects identify the algorithms; EVP_Digest compares pointers and
// never looks at the size to choose.
static const ws_web_md kMd5{16}, kSha256{32};

const EVP_MD* EVP_md5() { return &kMd5; }
const EVP_MD* EVP_sha256() { return &kSha256; }

int EVP_Digest(const void* data, std::size_t count, unsigned char* md, unsigned int* size, const EVP_MD* type, ENGINE*) {
  // Null data is accepted only with a count of 0, which hashes the empty message. The caller's md
  // buffer must hold 16 bytes for MD5 or 32 for SHA-256.
  if (!md || !type || (!data && count)) return 0;
  const std::string_view bytes(static_cast<const char*>(data), count);
  if (type == &kMd5) {
    const auto d = ws::web::md5(bytes);
    std::memcpy(md, d.data(), d.size());
  } else if (type == &kSha256) {
    const auto d = ws::web::sha256(bytes);
    std::memcpy(md, d.data(), d.size());
  } else {
    return 0;
  }
  if (size) *size = unsigned(type->size);
  return 1;
}

int CRYPTO_memcmp(const void* a, const void* b, std::size_t len) {
  const auto* x = static_cast<const unsigned char*>(a);
  const auto* y = static_cast<const unsigned char*>(b);
  unsigned char diff = 0;
  // Collects the differences of all bytes without an early exit, so the running time does not
  // reveal where the first mismatch lies. The result is zero for equal input and otherwise
  // non-zero, with no ordering as memcmp would give.
  for (std::size_t i = 0; i < len; ++i) diff |= x[i] ^ y[i];
  return diff;
}

int RAND_bytes(unsigned char* buf, int num) {
  // getentropy gives at most 256 bytes a call.
  for (int done = 0; done < num;) {
    // A request for 600 bytes is filled in pieces of 256, 256 and 88. If one piece fails the
    // result is 0, and the buffer may already be partly written.
    const int n = num - done < 256 ? num - done : 256;
    if (getentropy(buf + done, std::size_t(n)) != 0) return 0;
    done += n;
  }
  return 1;
}
