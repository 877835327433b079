#!/usr/bin/env bash
# With no advert ready the reward button does nothing (the doublings a watched advert pays
# are level_reward_video's).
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
assert text(n, "ScorePointsLevelCleared") == "160"
P
echo "level_reward ok"
