#pragma once
// The automation's snapshot sections of a hunting level: "level", "tally" and "rank".
namespace ws {
void addHuntingSnapshotSections();
}
