#!/usr/bin/env bash
# A winter level's victory banner skipped by its button opens the level-complete screen at
# once, and only once; Next's loading screen puts the busy indicator up, and it is gone once
# the next level is in.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/winter_skip_load.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: winter_skip_load"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]

b = s["banner"]
assert b["winter"]["CompPanelOpen"] is False and b["winter"]["killCounter"] == 1, b["winter"]
assert ui(b, "VictoryPanel") and ui(b, "SkipButton"), "the skip button shows with the victory banner"
assert not ui(b, "LevelCompletePanel")
assert b["winter"]["busy"] is False

k = s["skipped"]
assert ui(k, "LevelCompletePanel") and not ui(k, "VictoryPanel") and not ui(k, "SkipButton"), "skip opens the card at once"
assert k["store"]["WinterLevel_Unlock"] == 1

a = s["after"]
assert ui(a, "LevelCompletePanel") and a["time_scale"] == 0
assert a["store"]["WinterLevel_Unlock"] == 1, "the card opens once: the banner's own call does not open it again"

l = s["loading"]
assert l["winter"]["loading"] is True and ui(l, "Percent") and l["winter"]["busy"] is True, l["winter"]
n = s["next"]
assert n["winter"]["level"] == 1 and ui(n, "ObjectivePanel"), n["winter"]
assert n["winter"]["busy"] is False, "the busy indicator goes with the loading screen"
print("winter skip and load ok")
P
