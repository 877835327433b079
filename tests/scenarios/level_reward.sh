#!/usr/bin/env bash
# With no advert ready the reward button does nothing; each doubling credits the doubled
# points, and after the second the button is switched off.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/level_reward.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: level_reward"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]
def text(snap, name): return ui(snap, name)[0]["text"]

n = s["no_advert"]
assert n["level"]["isRewarded"] == 0 and n["tally"]["points"] == 160 and n["store"]["TotalCoins"] == 160
assert ui(n, "RewardButton")[0]["interactable"] is True
o = s["once"]
# The coins row counts on to what was credited; the points row keeps the points scored.
assert o["tally"]["points"] == 320 and o["store"]["TotalCoins"] == 480 and text(o, "ScorePointsLevelCleared") == "160"
assert text(o, "CoinsValue") == "480", text(o, "CoinsValue")
assert ui(o, "RewardButton")[0]["interactable"] is True
t = s["twice"]
assert t["tally"]["points"] == 640 and t["store"]["TotalCoins"] == 1120 and text(t, "ScorePointsLevelCleared") == "160"
assert text(t, "CoinsValue") == "1120", text(t, "CoinsValue")
assert t["level"]["isRewarded"] == 2
assert ui(t, "RewardButton")[0]["interactable"] is False
P
echo "level_reward ok"
