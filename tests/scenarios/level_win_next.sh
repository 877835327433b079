#!/usr/bin/env bash
# Win the last level as the highest open one and press Next: the ladder wraps to level 0 by
# reloading the scene at once, with "Current_Level" at 20.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/level_win_next.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: level_win_next"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]
def text(snap, name): return ui(snap, name)[0]["text"]

start = s["start"]
assert start["scenes"] == ["FowlField", "Desert_Mode"], start["scenes"]
assert text(start, "LevelNum_Text") == "水平 20" and text(start, "DuckObjectiveText") == "* 猎杀 22 只鸭子 KILL 22 DUCKS !"
assert ui(start, "SelectButton"), "level 20 opens with the gun selection"
assert start["level"]["spawner_enabled"] is False

won = s["won"]
assert won["tally"]["Duck"] == 22 and won["tally"]["points"] == 660, won["tally"]
assert won["level"]["CompPanelOpen"] is False
assert ui(won, "VictoryPanel") and not ui(won, "LevelComp_Panel") and not ui(won, "FireButton")

done = s["complete"]
assert ui(done, "LevelComp_Panel") and not ui(done, "VictoryPanel")
assert text(done, "BirdsHuntedLevelCleared") == "22" and text(done, "ScorePointsLevelCleared") == "660"
assert done["time_scale"] == 0.0
assert done["store"]["Level_Unlock"] == 20, done["store"]
assert ui(done, "NextButton")[0]["interactable"] is True

pressed = s["pressed"]
assert pressed["store"]["Level_Number"] == 0 and pressed["store"]["Current_Level"] == 20, pressed["store"]
assert not ui(pressed, "Loading"), "no loading screen on the wrap"
assert pressed["time_scale"] == 1.0

l0 = s["level0"]
assert l0["scene"] == "FowlField" and l0["scenes"] == ["FowlField", "Jungle_Mode"], l0["scenes"]
assert text(l0, "LevelNum_Text") == "水平 01"
assert l0["tally"] == {"Duck": 0, "Eagle": 0, "Deer": 0, "Bear": 0, "points": 0}, l0["tally"]
assert l0["level"]["spawner_enabled"] is True and not ui(l0, "SelectButton")
assert l0["real_time"] - pressed["real_time"] < 0.1
P
echo "level_win_next ok"
