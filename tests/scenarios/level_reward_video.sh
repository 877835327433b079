#!/usr/bin/env bash
# The reward doubling through the advertising service and its desktop stand-in: agree at the
# consent screen (the SDK starts and loads), win level 1, close five adverts early (they pay
# nothing, then or later), then watch two.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --set standin.need_real_name=false \
  --scenario "$HERE/level_reward_video.json" --dump-state "$T/out.json" > "$T/log" 2>&1 \
  || { cat "$T/log"; echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: level_reward_video"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]

c = s["complete"]
assert c["tally"]["points"] == 160 and c["store"]["TotalCoins"] == 160, c["store"]
k = s["skipped"]
assert k["store"]["TotalCoins"] == 160 and k["level"]["isRewarded"] == 0, "five adverts closed early pay nothing"
sh = s["showing"]
assert ui(sh, "AdClose"), "the advert is up"
assert sh["tally"]["points"] == 160
p1 = s["paid"]
assert not ui(p1, "AdClose")
assert p1["tally"]["points"] == 320 and p1["store"]["TotalCoins"] == 480 and p1["level"]["isRewarded"] == 1
assert ui(p1, "ScorePointsLevelCleared")[0]["text"] == "160"  # the points scored; the coins row takes the credit
assert ui(p1, "RewardButton")[0]["interactable"] is True
p2 = s["paid2"]
assert p2["tally"]["points"] == 640 and p2["store"]["TotalCoins"] == 1120 and p2["level"]["isRewarded"] == 2
assert ui(p2, "RewardButton")[0]["interactable"] is False
P
# Each paid doubling is reported once, labelled as the coin doubling.
n=$(grep -c 'Full URL :    /v1/ad/callback?.*&position=%E7%BB%93%E7%AE%97%E8%A7%86%E9%A2%91%E5%8F%8C%E5%80%8D%E9%87%91%E5%B8%81' "$T/log")
[ "$n" = 2 ] || { echo "FAIL: $n reward reports, expected 2"; exit 1; }
echo "level_reward_video ok"
