#!/usr/bin/env bash
# Unlocking a gun by video in the in-level gun selection, through the advertising service and
# its desktop stand-in: level 15 offers gun 7, which has no coin price; the paid advert owns
# it, takes no coins and is reported once as the gun unlock; Select then takes it in.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --set standin.need_real_name=false \
  --scenario "$HERE/shop_video.json" --dump-state "$T/out.json" > "$T/log" 2>&1 \
  || { tail -5 "$T/log"; echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: shop_video"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]

o = s["offer"]
assert ui(o, "GunnNameTexT")[0]["text"] == "Sniper", ui(o, "GunnNameTexT")
assert ui(o, "gunVideoButton") and not ui(o, "gunPriceImage") and not ui(o, "SelectButton")
assert "Gun07" not in o["store"]
p = s["paid"]
assert p["store"]["Gun07"] == 1 and p["store"]["UnlockGuns"] == "07" and p["store"]["TotalCoins"] == 250, p["store"]
assert ui(p, "SelectButton") and not ui(p, "gunVideoButton") and not ui(p, "Locked")
assert not [u for u in p["ui"] if "PURCHASED" in u["text"]], "no celebration for a video unlock"
g = s["play"]
assert g["level"]["isStart"] is True
P
# The paid unlock is reported once, labelled as the gun unlock ("解锁枪支").
n=$(grep -c 'Full URL :    /v1/ad/callback?.*&position=%E8%A7%A3%E9%94%81%E6%9E%AA%E6%94%AF' "$T/log")
[ "$n" = 1 ] || { echo "FAIL: $n unlock reports, expected 1"; exit 1; }
echo "shop_video ok"
