#!/usr/bin/env bash
# The tutorial level by buttons: settings' tutorial button, the panels that move on by
# themselves, the first reload, the OK buttons, three ducks shot, and Next through the
# scene-loading service into the ladder.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --set standin.need_real_name=false --scenario "$HERE/menu_tutorial.json" \
  --dump-state "$T/out.json" > "$T/log" 2>&1 || { tail -5 "$T/log"; echo "FAIL: scenario exited non-zero"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: menu_tutorial"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def panels(snap): return [u["name"] for u in snap["ui"] if u["name"].startswith("TutPanel")]

assert s["level1"]["scene"] == "Level1"
assert panels(s["panel2"]) == ["TutPanel2"] and s["panel2"]["time_scale"] == 2.0, panels(s["panel2"])
assert panels(s["panel3"]) == ["TutPanel3"], panels(s["panel3"])
assert panels(s["panel5"]) == ["TutPanel5"], panels(s["panel5"])
assert s["done"]["tally"]["Duck"] >= 3 and panels(s["done"]) == ["TutPanel6"], (s["done"].get("tally"), panels(s["done"]))
def screen(snap): return [u for u in snap["ui"] if u["path"].startswith("SceneLoadingScreen/")]
assert screen(s["loading"]) and s["loading"]["scene"] == "Level1"
n = s["next"]
assert n["scene"].startswith("Level") and n["scene"] != "Level1" and "level" in n, n["scene"]
assert not screen(n)
P
echo "menu_tutorial ok"
