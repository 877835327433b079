#!/usr/bin/env bash
# The pause menu's dedicated-level button, by clicks: in a winter level it opens main level 2
# in "FowlField", in a main level it opens level 19; only the main ladder's pause menu has a
# quit button.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/level_pause_buttons.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: level_pause_buttons"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def shown(snap, name): return any(u["name"] == name for u in snap["ui"])

w = s["winterPaused"]
assert w["scene"] == "Fowlfieldwinter" and shown(w, "DedicatedLevelButton") and not shown(w, "QuitButton")
f = s["fromWinter"]
assert f["scene"] == "FowlField" and f["store"]["Level_Number"] == 2, (f["scene"], f["store"])
m = s["mainPaused"]
assert shown(m, "DedicatedLevelButton") and shown(m, "QuitButton")
e = s["dedicated"]
assert e["scene"] == "FowlField" and e["store"]["Level_Number"] == 19, (e["scene"], e["store"])
P
echo "level_pause_buttons ok"
