#!/usr/bin/env bash
# Next after levels 6, 9 and 15 and Restart of 14 and 16 load the hunting scene of the level
# behind the loading screen; a replayed lower level leaves "Level_Unlock" as it was.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/level_ladder.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: level_ladder"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]
def text(snap, name): return ui(snap, name)[0]["text"]

loading = s["loading7"]
assert loading["scene"] == "FowlField" and ui(loading, "Loading"), "still loading after 4.8 s"
assert loading["store"]["Level_Number"] == 7 and loading["store"]["Current_Level"] == 7, loading["store"]
# Built at once and held for the screen's 5 s: the bar follows the wait, near its end by now.
assert 90 < int(text(loading, "Percent").rstrip("%")) < 100, text(loading, "Percent")

cases = [("level7", "Winter_Mode_Scripts", "Winter_Mode", 7, "水平 08"),
         ("level10", "FowlField", "Jungle_Mode", 10, "水平 11"),
         ("level16", "FowlField", "Desert_Mode", 16, "水平 17"),
         ("restart14", "Winter_Mode_Scripts", "Winter_Mode", 14, "水平 15"),
         ("restart16", "FowlField", "Desert_Mode", 16, "水平 17")]
for label, scene, scenery, level, title in cases:
    x = s[label]
    assert x["scene"] == scene and x["scenes"] == [scene, scenery], (label, x["scenes"])
    assert x["store"]["Level_Number"] == level, (label, x["store"])
    assert text(x, "LevelNum_Text") == title, label
    assert not ui(x, "Loading"), label
    assert x["level"]["CompPanelOpen"] is True and x["level"]["spawner_enabled"] is False, label

replay = s["replay3"]
assert ui(replay, "LevelComp_Panel")
assert replay["store"]["Level_Unlock"] == 10, replay["store"]
P
echo "level_ladder ok"
