#!/usr/bin/env bash
# The first level's scope tutorial through the real controls: the bot's first duck, shot by
# tapping the fire button, brings up the hint and the first pistol's scope button a second
# later; tapping that button zooms, ends the hint and gives the view back; the level is won.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/level_scope_tutorial.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: level_scope_tutorial"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def shown(snap, name): return any(u["name"] == name for u in snap["ui"])

first = s["firstDuck"]
assert first["tally"]["Duck"] == 1, first["tally"]
assert not shown(first, "TutScopePanel") and not shown(first, "Pistol1ScopeOn_Btn"), "no scope before the hint"
t = s["tutorial"]
assert shown(t, "TutScopePanel") and shown(t, "Pistol1ScopeOn_Btn") and not shown(t, "AimBtn")
assert t["store"]["FirstTymeScope"] == 1, t["store"]
z = s["scoped"]
assert not shown(z, "TutScopePanel") and shown(z, "Pistol1ScopeOff_Btn") and shown(z, "AimBtn")
assert z["store"]["isFirstScope"] == 1
e = s["end"]
assert e["level"]["CompPanelOpen"] is False, "the level is won after the tutorial"
P
echo "level_scope_tutorial ok"
