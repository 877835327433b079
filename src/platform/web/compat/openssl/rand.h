#pragma once
// Bytes from the browser's cryptographic random source; 1 on success.
int RAND_bytes(unsigned char* buf, int num);
