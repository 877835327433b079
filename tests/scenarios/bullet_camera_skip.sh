#!/usr/bin/env bash
# A tap skips the bullet camera: level 0's final duck is being filmed, a finger goes down and
# up, and a few frames later the duck has counted, the level is won and the player's view and
# HUD are back at full speed.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/bullet_camera_skip.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: bullet_camera_skip"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
f, k = s["filming"], s["skipped"]
assert f["time_scale"] == 0.5 and f["tags"].get("Bullet") == 1 and f["tally"]["Duck"] == 1, (f["time_scale"], f["tally"])
assert k["tally"]["Duck"] == 2, k["tally"]
assert "Bullet" not in k["tags"], k["tags"]
assert k["time_scale"] == 1.0, k["time_scale"]
assert k["real_time"] - f["real_time"] < 0.5, "skipped at once"
assert any(u["name"] == "VictoryPanel" for u in k["ui"]), "the level is won"
P
echo "bullet_camera_skip ok"
