#!/usr/bin/env bash
# The minutes clock of level 11 runs out into the revive offer. A watched advert gives 1:59
# and reports its reward once; an advert that closes early, or none at all, leaves the level
# to end as time-over when the offer runs out.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
# Without a paying advert there is nothing to close: the same steps, less the close.
python3 -c 'import json,sys; print(json.dumps([s for s in json.load(open(sys.argv[1])) if s.get("click") != "AdClose"]))' \
  "$HERE/level_clock_revive.json" > "$T/unpaid.json"
run() {  # run NAME SCENARIO [--set ...]
  local name="$1" scenario="$2"
  shift 2
  "$GAME" --headless --data-dir "$T/$name" --set standin.need_real_name=false "$@" \
    --scenario "$scenario" --dump-state "$T/$name.json" > "$T/$name.log" 2>&1 \
    || { cat "$T/$name.log"; echo "FAIL: $name scenario exited $?"; exit 1; }
}
run watched "$HERE/level_clock_revive.json"
run early "$T/unpaid.json" --set ads.standin.early_close=true
run nofill "$T/unpaid.json" --set ads.standin.fill=false
python3 - "$T" <<'P' || { echo "FAIL: level_clock_revive"; exit 1; }
import json, sys
def snaps(name):
    d = json.load(open(f"{sys.argv[1]}/{name}.json"))
    return {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]
def text(snap, name): return ui(snap, name)[0]["text"]

for name in ("watched", "early", "nofill"):
    s = snaps(name)
    c = s["choosing"]
    assert text(c, "timermin") == "1" and text(c, "timersec") == "00", name  # no time lost choosing a gun
    h = s["handed"]  # nor while the intro flies in: the clock starts at the hand-over
    assert text(h, "timermin") == "0" and text(h, "timersec") == "58", (name, text(h, "timersec"))
    o = s["offer"]
    assert ui(o, "RevivePanel") and text(o, "timermin") == "0" and o["time_scale"] == 1.0, name
    assert text(o, "ReviveTime") == "9", name
    assert o["board"]["clock"]["revive"] is True and o["board"]["clock"]["playfirst"] is False, name

w = snaps("watched")
assert ui(w["showing"], "AdClose"), "the advert is up"
a = w["after"]
assert not ui(a, "RevivePanel") and not ui(a, "TimeOverPanel") and not ui(a, "AdClose")
assert text(a, "timermin") == "1" and text(a, "timersec") in ("59", "58"), (text(a, "timermin"), text(a, "timersec"))
l = w["later"]
assert text(l, "timermin") == "0" and not ui(l, "TimeOverPanel") and l["time_scale"] == 1.0

for name in ("early", "nofill"):
    l = snaps(name)["later"]
    assert ui(l, "TimeOverPanel") and not ui(l, "RevivePanel") and l["time_scale"] == 0.0, name
    assert not ui(l, "Target_Panel") and not ui(l, "FireButton"), name
P
# The paid revive is reported once, under its own label; the others report nothing.
label='position=%E8%B6%85%E6%97%B6%E5%A4%8D%E6%B4%BB%2B%E6%97%B6%E9%95%BF'
n=$(grep -c "Full URL :    /v1/ad/callback?.*&$label" "$T/watched.log")
[ "$n" = 1 ] || { echo "FAIL: $n revive reports, expected 1"; exit 1; }
for name in early nofill; do
  n=$(grep -c "Full URL :    /v1/ad/callback" "$T/$name.log")
  [ "$n" = 0 ] || { echo "FAIL: $name sent $n reward reports"; exit 1; }
done
echo "level_clock_revive ok"
