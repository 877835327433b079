#pragma once
// The automation's snapshot sections of a hunting level: "board", "tally", "level" and "rank".
#include <vector>

#include "app/Automation.h"

namespace ws {
std::vector<SnapshotSection> huntingSnapshotSections();
}
