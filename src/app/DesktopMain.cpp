#include <iostream>

#include "app/Runner.h"

namespace ws {

int runWindowed(const RunOptions& o) {
  std::cerr << "wildscope: the window is not built yet; running headless\n";
  RunOptions h = o;
  h.headless = true;
  return runHeadless(h);
}

}  // namespace ws
