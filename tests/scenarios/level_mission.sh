#!/usr/bin/env bash
# A level chosen in the menu's grid is the mission its gun selection names: the mission
# button opens the card (its name, the animals, points and time the win asks for, the gun
# chosen, here the one tapped); the HUD's goal box counts the kills towards the win.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/level_mission.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: level_mission"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]
def text(snap, name): return ui(snap, name)[0]["text"]

sel = s["selection"]
assert sel["scene"] == "FowlField" and sel["store"]["Level_Number"] == 2
assert sel["store"]["MissionSelected"] == 2, "the grid's level button chooses the mission"
assert ui(sel, "MissionButton") and not ui(sel, "MissionPanel")

m = s["mission"]
assert text(m, "MissionObjectiveText") == "Mission two Objective"
lines = [u["text"] for u in ui(m, "Line")]
# Level 3 (stored 2) is won with 2 ducks (30 points each) and 3 eagles (50) in a minute.
assert lines == ["Hunt: 5", "Score: 210", "Fetched: 0", "Time: 60", "Gun: PDR"], lines
assert m["store"]["GunName"] == "PDR" and m["store"]["GunSelected2"] == 2

p = s["playing"]
assert text(p, "TotalBirdHits") == "0/5" and not ui(p, "MissionPanel")
o = s["oneDuck"]
assert o["tally"]["Duck"] == 1 and text(o, "TotalBirdHits") == "1/5", text(o, "TotalBirdHits")
w = s["won"]
assert ui(w, "VictoryPanel") and w["tally"]["Duck"] == 2 and w["tally"]["Eagle"] == 3
print("level mission ok")
P
