#pragma once
#include <cstddef>
// Compares in time independent of where the bytes differ; 0 when equal.
int CRYPTO_memcmp(const void* a, const void* b, std::size_t len);
