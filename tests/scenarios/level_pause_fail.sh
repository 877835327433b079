#!/usr/bin/env bash
# The pause screen stops and restarts time; a failed level stops it 3 s later; Retry reloads.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/level_pause_fail.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: level_pause_fail"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]

p = s["paused"]
assert p["time_scale"] == 0.0 and ui(p, "PausePanel") and not ui(p, "FireButton") and not ui(p, "Target_Panel")
r = s["resumed"]
assert r["time_scale"] == 1.0 and not ui(r, "PausePanel") and ui(r, "FireButton") and ui(r, "Target_Panel")
f1, f2 = s["failing"], s["failed"]
assert ui(f1, "GameOverPanel") and f1["time_scale"] == 1.0 and not ui(f1, "FireButton")
assert ui(f2, "GameOverPanel") and f2["time_scale"] == 0.0
retry = s["retry"]
assert retry["scene"] == "FowlField" and retry["store"]["Level_Number"] == 1
assert not ui(retry, "GameOverPanel") and ui(retry, "SelectButton") and retry["time_scale"] == 1.0
P
echo "level_pause_fail ok"
