#pragma once
// MD5 (RFC 1321) and SHA-256 (FIPS 180-4) for the web build, which has no OpenSSL. Plain
// code with no device behind it, so the desktop tests check it against OpenSSL.
#include <array>
#include <cstdint>
#include <string_view>

namespace ws::web {

std::array<std::uint8_t, 16> md5(std::string_view bytes);
std::array<std::uint8_t, 32> sha256(std::string_view bytes);

}  // namespace ws::web
