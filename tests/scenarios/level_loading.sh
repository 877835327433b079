#!/usr/bin/env bash
# Home leaves the game stopped; the loading screen still goes away after 5 s of real time.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/level_loading.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: level_loading"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]

asked, still, menu = s["asked"], s["still"], s["menu"]
for x in (asked, still):
    assert x["scene"] == "FowlField" and ui(x, "Loading") and x["time_scale"] == 0.0, x["label"]
    assert not ui(x, "FireButton") and not ui(x, "Target_Panel"), x["label"]
assert still["real_time"] - asked["real_time"] >= 4.7
assert menu["scene"] == "MainMenu 1" and menu["scenes"] == ["MainMenu 1"], menu["scenes"]
assert menu["real_time"] - asked["real_time"] >= 5.0
assert menu["time_scale"] == 1.0  # the menu starts time again
assert "tally" not in menu and "level" not in menu
P
echo "level_loading ok"
