#!/usr/bin/env bash
# The winter road: the announcement at main level 9, the winter grid, a level held on its
# objective until OK, won by the bot, Next through the loading screen, Home; the new-gun
# pop-up of level 3 once the coins are there; the last level's Next starting over at once.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/winter_road.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: winter_road"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]
def text(snap, name): return ui(snap, name)[0]["text"]

assert ui(s["announced"], "WINTERModePopUp_Panel"), "the winter announcement shows at main level 9"
assert s["announced"]["store"]["popUpisFirst1"] == 1
assert ui(s["grid"], "WinterLevelSelectionPanel")

o = s["objective"]
assert o["scene"] == "Fowlfieldwinter", o["scene"]
assert text(o, "LevelNum_Text") == "LEVEL 01" and text(o, "ObjectiveText") == "KILL 1 DUCK IN TIME !"
assert o["time_scale"] == 0 and not ui(o, "FireButton")
assert s["held"]["time_scale"] == 0 and ui(s["held"], "ObjectivePanel")
assert s["started"]["winter"]["secondsLeft"] > 39.9, "the countdown waits for OK"

c = s["complete"]
assert c["winter"]["CompPanelOpen"] is False and c["winter"]["killCounter"] == 1, c["winter"]
assert text(c, "BirdsHuntedLevelCleared") == "1" and text(c, "ScorePointsLevelCleared") == "10"
assert c["store"]["WinterLevel_Unlock"] == 1 and c["store"]["TotalCoins"] == 3000

assert s["loading"]["winter"]["loading"] is True and ui(s["loading"], "Percent"), "Next goes through the loading screen"
l2 = s["level2"]
assert text(l2, "LevelNum_Text") == "LEVEL 02" and text(l2, "ObjectiveText") == "KILL 4 DUCKS IN TIME !"
assert l2["store"]["WinterLevel_Number"] == 1 and l2["store"]["WinterCurrent_Level"] == 1

h = s["home"]
assert h["scene"] == "MainMenu 1" and h["store"]["WinterLevel_Unlock"] == 2, h["store"]

l3 = s["level3"]
assert l3["winter"]["CompPanelOpen"] is False
assert ui(l3, "NewGun_PopUp"), "level 3 won with 3000 coins offers the first winter gun"
assert l3["store"]["WinterPannelOpen4"] == 1

last = s["last"]
assert last["winter"]["killCounter"] == 27 and last["store"]["WinterLevel_Unlock"] == 25, last["winter"]
w = s["wrapped"]
assert w["store"]["WinterLevel_Number"] == 0 and w["store"]["WinterCurrent_Level"] == 25
assert not ui(w, "Percent") and w["winter"]["loading"] is False
assert text(w, "LevelNum_Text") == "LEVEL 01" and ui(w, "ObjectivePanel")
print("winter road ok")
P
