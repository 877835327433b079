#!/usr/bin/env bash
# Level 2's win offers gun 1; taking it owns, lists and selects it; Continue closes the offer.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/level_new_gun.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: level_new_gun"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]

o = s["offer"]
assert ui(o, "NewGun_PopUp") and not ui(o, "UnlockedGunPanel") and "Gun01" not in o["store"]
t = s["taken"]
assert t["store"]["Gun01"] == 1 and t["store"]["UnlockGuns"] == "01" and t["store"]["PlayerGunIndex"] == 1, t["store"]
assert ui(t, "UnlockedGunPanel") and t["time_scale"] == 0.0
c = s["closed"]
assert not ui(c, "NewGun_PopUp") and ui(c, "LevelComp_Panel") and c["level"]["newGunOpen"] is False
n = s["level2"]
assert n["scene"] == "FowlField" and n["store"]["Level_Number"] == 2 and n["store"]["Level_Unlock"] == 2
P
echo "level_new_gun ok"
