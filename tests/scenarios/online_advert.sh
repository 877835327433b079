#!/usr/bin/env bash
# The desktop rewarded video through the real executable: the advert's
# screen, its countdown and close button, and no report when nobody waits
# for the reward; with failing loads no advert ever shows.
set -u
GAME="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cat > "$T/advert.json" <<'J'
[
  {"click": "Agree"},
  {"until_scene": "MainMenu 1"},
  {"run": 3},
  {"invoke": "AdAutoLoad.showAutoAd"},
  {"dump": "advert"},
  {"run": 3.2},
  {"dump": "watched"},
  {"click": "AdClose"},
  {"settle": 5},
  {"dump": "closed"}
]
J
"$GAME" --headless --data-dir "$T/data" --set standin.need_real_name=false --set ads.standin.seconds=3 \
  --scenario "$T/advert.json" --dump-state "$T/out.json" > "$T/log" 2>&1 \
  || { tail -20 "$T/log"; fail "advert run exited non-zero"; }
python3 - "$T/out.json" <<'P' || fail "dump content"
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
ui = lambda snap: {u["name"]: u for u in snap["ui"]}
a = ui(s["advert"])
assert a["AdTitle"]["text"] == "广告 Advert", a.get("AdTitle")
assert a["AdClose"]["text"] == "跳过 Skip" and a["AdClose"]["interactable"], a["AdClose"]
assert a["AdCountdown"]["text"] == "3s", a["AdCountdown"]
w = ui(s["watched"])
assert w["AdCountdown"]["text"] == "奖励已获得 Reward earned", w["AdCountdown"]
assert w["AdClose"]["text"] == "关闭 Close"
assert "AdvertCanvas" not in ui(s["closed"]) and "AdTitle" not in ui(s["closed"])
assert s["closed"]["scene"] == "MainMenu 1"
P
grep -q "Developer callback onReward :" "$T/log" || fail "no reward event"
grep -q "Developer callback onAdVideoClosedEvent :" "$T/log" || fail "no close event"
grep -qF "Full URL :    /v1/ad/callback" "$T/log" && fail "a report was sent with nobody waiting for the reward"
[ "$(grep -c '\] LoadReward$' "$T/log")" = 2 ] || fail "expected the first load and one after the close"

# Loads that fail: showing does nothing.
cat > "$T/nofill.json" <<'J'
[
  {"click": "Agree"},
  {"until_scene": "MainMenu 1"},
  {"run": 4},
  {"invoke": "AdAutoLoad.showAutoAd"},
  {"run": 1},
  {"dump": "after"}
]
J
"$GAME" --headless --data-dir "$T/data2" --set standin.need_real_name=false --set ads.standin.load_failure=true \
  --scenario "$T/nofill.json" --dump-state "$T/nofill.out" > "$T/log2" 2>&1 || fail "no-fill run exited non-zero"
grep -q "ad not ready, check your log" "$T/log2" || fail "showing without an advert was not refused"
grep -q "Developer callback onAdLoadFail :" "$T/log2" || fail "no load failure logged"
python3 -c "
import json,sys; d=json.load(open('$T/nofill.out'))
assert not [u for u in d['final']['ui'] if u['name'] == 'AdvertCanvas' or u['name'] == 'AdTitle']" || fail "an advert showed"
echo "online advert ok"
