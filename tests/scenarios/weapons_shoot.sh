#!/usr/bin/env bash
# Level 0 played through the look and fire controls: the aim step turns the view onto an
# eagle, plain kills count at once, the final duck is filmed at half speed and counted when
# the bullet arrives, and the level is won. A tag with no live animal fails with its reason.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/weapons_shoot.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: weapons_shoot"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
start, aimed = s["start"], s["aimed"]
assert start["view"]["fov"] == 65.0 and start["weapon"] == {"gun": 0, "magazine": 12, "reserve": 72, "reloading": False}, start
turned = abs((aimed["view"]["yaw"] - start["view"]["yaw"] + 180) % 360 - 180) + abs(aimed["view"]["pitch"] - start["view"]["pitch"])
assert turned > 1.0, (start["view"], aimed["view"])
assert aimed["weapon"]["magazine"] == 12, "aiming fires nothing"
e = s["eagle"]
assert e["tally"]["Eagle"] == 1 and e["tally"]["points"] == 50 and e["weapon"]["magazine"] == 11, e["tally"]
assert e["store"]["TotalCoins"] == 50, e["store"]
three = s["three"]
assert three["tally"] == {"Duck": 1, "Eagle": 2, "Deer": 0, "Bear": 0, "points": 130}, three["tally"]
cam = s["killcam"]
assert cam["time_scale"] == 0.5 and cam["tags"].get("Bullet") == 1, (cam["time_scale"], cam["tags"])
assert cam["tally"]["Duck"] == 1 and cam["tally"]["points"] == 160, cam["tally"]
assert not [u for u in cam["ui"] if u["name"] == "FireButton"], "the HUD is hidden during the bullet camera"
won = s["won"]
assert won["tally"]["Duck"] == 2 and "Bullet" not in won["tags"], won["tally"]
assert won["level"]["CompPanelOpen"] is False
P
echo '[{"set": {"Level_Number": 0}}, {"load": "FowlField"}, {"until": "Player(Clone)", "timeout": 30}, {"shoot": "Bear"}]' > "$T/bear.json"
out=$("$GAME" --headless --data-dir "$T/data2" --scenario "$T/bear.json" 2>&1) && { echo "FAIL: shooting a missing bear succeeded"; exit 1; }
echo "$out" | grep -q 'step 4 (shoot): no live Bear' || { echo "FAIL: no clear reason: $out"; exit 1; }
echo "weapons_shoot ok"
