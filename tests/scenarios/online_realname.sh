#!/usr/bin/env bash
# Consent, login and the real-name form through the real executable, against
# the game's own loopback ad platform: a refusal in the form, then a corrected
# submit that enters the menu. The name and ID numbers never reach the log.
set -u
GAME="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

NAME="张三丰"
BAD_ID="110105194912310021"
GOOD_ID="11010519491231002X"

cat > "$T/flow.json" <<J
[
  {"dump": "consent"},
  {"click": "Agree"},
  {"until": "Verify"},
  {"dump": "form"},
  {"type": "$NAME", "into": "EnterUserId"},
  {"type": "$BAD_ID", "into": "EnterUserIdCard"},
  {"click": "Submit"},
  {"until": "Message", "text": "身份证信息有误，请重新输入  Wrong ID card details, please try again"},
  {"type": "$GOOD_ID", "into": "EnterUserIdCard", "clear": true},
  {"click": "Submit"},
  {"until_scene": "MainMenu 1"},
  {"dump": "menu"}
]
J
"$GAME" --headless --data-dir "$T/data" --scenario "$T/flow.json" --dump-state "$T/out.json" > "$T/log" 2>&1 \
  || { tail -20 "$T/log"; fail "real-name flow exited non-zero"; }

python3 - "$T/out.json" <<'P' || fail "dump content"
import json, re, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
names = lambda snap: {u["name"] for u in snap["ui"]}
assert s["consent"]["scene"] == "Start"
assert {"Agree", "DisAgree", "Agreement", "Privacy", "ThirdParty"} <= names(s["consent"]), names(s["consent"])
assert "Verify" not in names(s["consent"]) and "Loading" not in names(s["consent"])
form = s["form"]
assert {"Verify", "EnterUserId", "EnterUserIdCard", "Submit", "Message"} <= names(form), names(form)
assert "Loading" not in names(form)
assert s["menu"]["scene"] == "MainMenu 1"
assert re.fullmatch("[0-9a-f]{16}", d["final"]["store"]["UserId"]), d["final"]["store"]
P

for secret in "$NAME" "$BAD_ID" "$GOOD_ID" "%E5%BC%A0"; do
  grep -qF -- "$secret" "$T/log" && fail "log holds personal data: $secret"
done
grep -qF "Full URL :    /v1/user/setidcard?package_id=43&time=" "$T/log" || fail "no set-id-card log line"
grep -q "true_name\|id_card" "$T/log" && fail "log names the personal parameters"
echo "online real-name flow ok"
