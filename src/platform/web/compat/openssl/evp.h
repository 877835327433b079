// The few digests the game uses, without OpenSSL: the web build's own routines (Digest.cpp).
#pragma once
#include <cstddef>

#define EVP_MAX_MD_SIZE 64

struct ws_web_md;
using EVP_MD = ws_web_md;
using ENGINE = void;
const EVP_MD* EVP_md5();
const EVP_MD* EVP_sha256();
// 1 on success, as OpenSSL's.
int EVP_Digest(const void* data, std::size_t count, unsigned char* md, unsigned int* size, const EVP_MD* type, ENGINE* impl);
