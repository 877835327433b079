// Build step: runs the content generators once and writes what they make into the pack the
// game loads at start.
//   contentpack OUTFILE
#include <cstdio>
#include <string>

#include "content/ContentPack.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: contentpack OUTFILE\n");
    return 2;
  }
  std::string why;
  if (!ws::content::writeContentPack(ws::content::makeContentPack(), argv[1], &why)) {
    std::fprintf(stderr, "contentpack: %s\n", why.c_str());
    return 1;
  }
  return 0;
}
