#!/usr/bin/env bash
# The headless automation contract: steps, dumps and errors, through the real executable.
set -u
GAME="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cat > "$T/ok.json" <<'J'
[
  {"set": {"Level_Number": 3, "UserId": "abc"}},
  {"load": "Start"},
  {"frames": 2},
  {"dump": "before"},
  {"click": "Agree"},
  {"until_scene": "MainMenu 1"},
  {"run": 0.5},
  {"press": "Fire1"},
  {"hold": "Fire1", "for": 0.2},
  {"drag": [40, -10], "for": 0.1},
  {"dump": "after"}
]
J
# The login runs against the game's own loopback ad platform; with no real-name
# check asked for, agreeing leads straight to the menu.
"$GAME" --headless --data-dir "$T/data" --seed 5 --set standin.need_real_name=false \
  --scenario "$T/ok.json" --dump-state "$T/out.json" || fail "good scenario exited $?"
python3 - "$T/out.json" <<'P' || fail "dump content"
import json, sys
d = json.load(open(sys.argv[1]))
snaps = d["snapshots"]
assert [s["label"] for s in snaps] == ["before", "after"], snaps
b, a, f = snaps[0], snaps[1], d["final"]
assert b["scene"] == "Start" and b["scenes"] == ["Start"], b["scene"]
assert a["scene"] == "MainMenu 1", a["scene"]
# "abc" was never issued by the platform, so the login replaced it with a new id.
# The menu's shop ran the economy's first start and stored its preview.
assert set(f["store"]) == {"Level_Number", "UserId", "isFirst", "TotalCoins", "Gun00", "UnlockGuns", "PlayerGunIndex"}, f["store"]
assert f["store"]["Level_Number"] == 3 and f["store"]["UnlockGuns"] == "0", f["store"]
uid = f["store"]["UserId"]
assert uid != "abc" and len(uid) == 16 and all(c in "0123456789abcdef" for c in uid), uid
assert f["time_scale"] == 1.0
assert a["real_time"] > b["real_time"]
for key in ("label", "scene", "scenes", "time_scale", "real_time", "store", "ui", "tags"):
    assert key in f, key
agree = [u for u in b["ui"] if u["name"] == "Agree"]
assert agree and agree[0]["path"] == "Canvas/Consent/Agree" and agree[0]["interactable"] is True, agree
assert "Agree" in agree[0]["text"]
P

# The store survives into a second run in the same data directory.
echo '[{"frames": 1}]' > "$T/again.json"
"$GAME" --headless --data-dir "$T/data" --scenario "$T/again.json" --dump-state "$T/again.out" || fail "second run"
python3 -c "import json,sys; d=json.load(open('$T/again.out')); assert d['final']['store']['Level_Number']==3" || fail "store lost"

# Errors: each exits non-zero with a one-line reason naming the step.
expect_error() {
  local name="$1" body="$2" pattern="$3"
  printf '%s' "$body" > "$T/$name.json"
  "$GAME" --headless --data-dir "$T/data" --scenario "$T/$name.json" 2> "$T/$name.err" && fail "$name should fail"
  grep -q -- "$pattern" "$T/$name.err" || { cat "$T/$name.err"; fail "$name: message lacks '$pattern'"; }
}
expect_error notjson '[{"run": 1' "not valid JSON"
expect_error notarray '{"run": 1}' "JSON array"
expect_error unknown '[{"frames": 1}, {"teleport": 3}]' "step 2: unknown step teleport"
expect_error badtype '[{"run": "soon"}]' "step 1 (run)"
expect_error nobutton '[{"click": "NoSuchButton"}]' "step 1 (click): no active button"
expect_error badscene '[{"load": "Nowhere"}]' "no scene named"
expect_error badinvoke '[{"invoke": "Nobody.Nothing"}]' "step 1 (invoke)"
expect_error badargs '[{"invoke": "X.Y", "args": 3}]' "args"
expect_error badflag '[{"type": "x", "into": "EnterUserId", "clear": "yes"}]' 'step 1 (type): "clear" must be true or false'
"$GAME" --headless --scenario "$T/missing.json" 2>/dev/null && fail "missing scenario file should fail"
echo "automation contract ok"
