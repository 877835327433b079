#!/usr/bin/env bash
# The whole road by buttons: consent, login, the menu's play, level 0 won, Next, home from
# the pause panel, modes, the level grid, the shop, settings, and a level picked in the grid.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --set standin.need_real_name=false --scenario "$HERE/menu_road.json" \
  --dump-state "$T/out.json" > "$T/log" 2>&1 || { tail -5 "$T/log"; echo "FAIL: scenario exited non-zero"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: menu_road"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]
def key(snap, k): return snap["store"].get(k)

m = s["menu"]
assert m["scene"] == "MainMenu 1" and m["menu"]["panel"] == 0, m.get("menu")
assert [u["text"] for u in ui(m, "Coins")] == ["0"], "a fresh install shows 0 coins"
assert m["time_scale"] == 1.0
assert ui(m, "TutorailPanel0"), "a fresh install's first visit starts the tutorial"
assert s["loading"]["menu"]["panel"] == 2 and s["loading"]["menu"]["loading_scene"] == "FowlField"
assert s["still"]["scene"] == "MainMenu 1", "the loading panel stays 5 s"
assert s["level0"]["scene"] == "FowlField"
assert key(s["complete"], "Level_Unlock") == 1
assert s["level1"]["scene"] == "FowlField" and key(s["level1"], "Level_Number") == 1
h = s["home"]
assert h["scene"] == "MainMenu 1" and h["menu"]["panel"] == 0 and h["time_scale"] == 1.0
assert s["modes"]["menu"]["panel"] == 9
g = s["grid"]
assert g["menu"]["panel"] == 3
tiles = {u["name"]: u["interactable"] for u in g["ui"] if u["path"].startswith("MainMenuCanvas/LevelSelectionPanel/Grid/Level")}
assert tiles["Level1"] and tiles["Level2"] and not tiles["Level3"] and not tiles["Level20"], tiles
assert key(g, "isFirstTime") == 1 and not [u for u in g["ui"] if u["name"].startswith("TutorailPanel")]
assert s["shop"]["menu"]["panel"] == 5 and ui(s["shop"], "GunTile0") and not ui(s["shop"], "Play")
assert s["shopClosed"]["menu"]["panel"] == 0 and not ui(s["shopClosed"], "GunTile0")
st = s["settings"]
assert st["menu"]["music_gain"] == 0.0 and abs(st["menu"]["sound_gain"] - 0.5) < 1e-6, st["menu"]
assert [u["on"] for u in ui(st, "MusicSwitch")] == [False]
assert key(st, "MusicOff") == 1 and key(st, "SoundVolume") == "0.5"
p = s["picked"]
assert p["scene"] == "FowlField" and key(p, "Level_Number") == 1
P
echo "menu_road ok"
