#!/usr/bin/env bash
# The buy-new-gun walk follows the first level-complete screen's gun offer, played by clicks.
# Taken: the menu shows its hints on the shop button, the new gun's tile (the only one open)
# and the shop's close button, and closing the shop ends it with the gun in hand.
# Turned down: nothing is asked for, no hint shows and the whole gun list stays open.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
for flow in tutorial declined; do
  "$GAME" --headless --data-dir "$T/data-$flow" --scenario "$HERE/menu_new_gun_$flow.json" --dump-state "$T/$flow.json" \
    > "$T/$flow.log" 2>&1 || { tail -20 "$T/$flow.log"; echo "FAIL: $flow scenario exited $?"; exit 1; }
done
python3 - "$T/tutorial.json" "$T/declined.json" <<'P' || { echo "FAIL: menu_new_gun_tutorial"; exit 1; }
import json, sys
def snaps(path): return {x["label"]: x for x in json.load(open(path))["snapshots"]}
def hints(snap): return sorted(u["name"] for u in snap["ui"] if u["name"].startswith("NewGun"))
def open_tiles(snap): return sorted(u["name"] for u in snap["ui"] if u["name"].startswith("GunTile") and u["interactable"])
def key(snap, k): return snap["store"].get(k, 0)
ALL_TILES = sorted("GunTile%d" % i for i in range(9))

for path, taken in ((sys.argv[1], True), (sys.argv[2], False)):
    s = snaps(path)
    o = s["offer"]
    assert o["level"]["CompPanelOpen"] is False and hints(o) == ["NewGun_PopUp"], hints(o)
    # Only a take asks for the walk.
    assert key(o, "buynewGun") == 0, o["store"]
    a = s["answered"]
    assert hints(a) == [], hints(a)
    want = 1 if taken else 0
    for k in ("buynewGun", "NewGunOffered", "Gun01"):
        assert key(a, k) == want, (taken, k, a["store"])
    for label in ("menu", "shop", "done"):
        assert s[label]["scene"] == "MainMenu 1", (label, s[label]["scene"])
    if taken:
        for label, hint in (("menu", "NewGunPanel0"), ("shop", "NewGunPanel1"), ("gun", "NewGunPanel2")):
            assert hints(s[label]) == [hint], (label, hints(s[label]))
        assert open_tiles(s["shop"]) == ["GunTile1"], open_tiles(s["shop"])
    else:
        assert hints(s["menu"]) == [] and hints(s["shop"]) == [], (hints(s["menu"]), hints(s["shop"]))
        assert open_tiles(s["shop"]) == ALL_TILES, open_tiles(s["shop"])
    done = s["done"]
    assert hints(done) == [] and key(done, "buynewGun") == 0, done["store"]
    assert key(done, "NewGunOffered") == want and key(done, "Gun01") == want, done["store"]
    if taken:
        assert key(done, "PlayerGunIndex") == 1, done["store"]
P
echo "menu_new_gun_tutorial ok"
