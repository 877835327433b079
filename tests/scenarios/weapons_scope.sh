#!/usr/bin/env bash
# The scope buttons clicked in both ladders: the state dump's view is the camera that draws
# the frame (the PDR's scope camera at 23.5 degrees, the winter carbine scope's main camera
# at 9), holding Aim narrows it a little more, and scope-off gives the 65-degree view back
# with the sight picture gone and the gun in hand again.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/weapons_scope.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: weapons_scope"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def shown(snap, name): return any(u["name"] == name for u in snap["ui"])
wide, scoped, aiming, back = s["wide"], s["scoped"], s["aiming"], s["back"]
assert wide["view"]["camera"] == "MainCamera" and wide["view"]["fov"] == 65.0, wide["view"]
assert scoped["view"]["camera"] == "ScopeCamera_2" and scoped["view"]["fov"] == 23.5, scoped["view"]
assert scoped["view"]["position"] == wide["view"]["position"], "the scope camera stands where the eye is"
assert shown(scoped, "Ring") and shown(scoped, "PDRScopeOff_Btn") and not shown(scoped, "PDRScopeOn_Btn")
assert shown(scoped, "FireButton") and shown(scoped, "Target_Panel") and shown(scoped, "SimpleTimer"), "the HUD stays up"
assert 23.5 * 0.8 < aiming["view"]["fov"] < 23.5 * 0.95, aiming["view"]
assert back["view"]["camera"] == "MainCamera" and abs(back["view"]["fov"] - 65.0) < 0.5, back["view"]
assert not shown(back, "Ring") and shown(back, "PDRScopeOn_Btn")
ww, wsc, wb = s["winter_wide"], s["winter_scoped"], s["winter_back"]
assert ww["weapon"]["gun"] == 7, ww["weapon"]
assert wsc["view"]["camera"] == "MainCamera" and wsc["view"]["fov"] == 9.0, wsc["view"]
assert shown(wsc, "Ring"), "the winter carbine scope shows its sight picture"
assert abs(wb["view"]["fov"] - 65.0) < 0.5 and not shown(wb, "Ring"), wb["view"]
P
echo "weapons_scope ok"
