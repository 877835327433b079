#!/usr/bin/env bash
# The rank title comes from "Current_Level"; 20 keeps the title it had; one keeper lives on
# through the menu and back.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/level_rank.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: level_rank"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def ui(snap, name): return [u for u in snap["ui"] if u["name"] == name]

t5 = s["title5"]
title = t5["rank"]["title"]
assert t5["rank"]["level"] == 5 and title == "沙漠游侠 Desert Ranger", t5["rank"]
assert ui(t5, "Rank")[0]["text"] == "头衔 Rank: " + title
t20 = s["title20"]
assert t20["rank"] == {"title": title, "level": 20}, t20["rank"]
m = s["menu"]
assert m["scene"] == "MainMenu 1" and m["rank"]["title"] == title
b = s["back"]
assert b["scene"] == "FowlField" and b["rank"]["title"] == title
P
echo "level_rank ok"
