#!/usr/bin/env bash
# The buy-new-gun walk is reached: the first level-complete screen that offers a gun asks
# for it ("buynewGun" 1), the menu then shows its hints on the shop button, the new gun's
# tile and the shop's close button, and closing the shop ends it.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/menu_new_gun_tutorial.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: menu_new_gun_tutorial"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def hints(snap): return sorted(u["name"] for u in snap["ui"] if u["name"].startswith("NewGun"))

o = s["offer"]
assert o["level"]["CompPanelOpen"] is False and hints(o) == ["NewGun_PopUp"], hints(o)
assert o["store"]["buynewGun"] == 1, o["store"]
for label, hint in (("menu", "NewGunPanel0"), ("shop", "NewGunPanel1"), ("gun", "NewGunPanel2")):
    assert s[label]["scene"] == "MainMenu 1" and hints(s[label]) == [hint], (label, hints(s[label]))
done = s["done"]
assert hints(done) == [] and done["store"]["buynewGun"] == 0, done["store"]
P
echo "menu_new_gun_tutorial ok"
