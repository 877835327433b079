#!/usr/bin/env bash
# The game in a window (SDL's offscreen driver, software GL): the window is made while the
# game starts on a thread of its own; the consent screen is the first frame, a click on Agree
# brings the real-name check of the local platform, and the frame drawn there is its form.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
sed "s|@SHOT@|$T/verify.png|" "$HERE/windowed_start.json" > "$T/steps.json"
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen \
  "$GAME" --data-dir "$T/data" --scenario "$T/steps.json" --dump-state "$T/out.json" --width 1280 --height 720 \
  > "$T/log" 2>&1 || { echo "FAIL: the windowed game exited $?"; tail -5 "$T/log"; exit 1; }
grep -q "desktop: first frame shown" "$T/log" || { echo "FAIL: no first frame logged"; tail -5 "$T/log"; exit 1; }
python3 - "$T/out.json" "$T/verify.png" <<'P' || { echo "FAIL: windowed_start"; exit 1; }
import json, struct, sys, zlib
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
names = lambda snap: {u["name"] for u in snap["ui"]}
c, v = s["consent"], s["verify"]
assert c["scene"] == "Start" and "Agree" in names(c) and "Submit" not in names(c), sorted(names(c))
assert v["scene"] == "Start" and {"VerifyTitle", "EnterUserId", "Submit"} <= names(v), sorted(names(v))
draw = {u["path"]: u["draw"] for u in v["ui"]}
assert draw["Canvas/Verify/Card"] > draw.get("Canvas/Consent/Agree", -1), "the form is drawn over the consent card"
png = open(sys.argv[2], "rb").read()
assert png[:8] == b"\x89PNG\r\n\x1a\n", "a PNG was written"
w, h = struct.unpack(">II", png[16:24])
assert (w, h) == (1280, 720), (w, h)
# Decode enough to see the frame is not one flat colour (a window that never drew).
chunks, i = b"", 8
while i < len(png):
    n, = struct.unpack(">I", png[i:i + 4]); t = png[i + 4:i + 8]
    if t == b"IDAT": chunks += png[i + 8:i + 8 + n]
    i += 12 + n
raw = zlib.decompress(chunks)
bpp = (len(raw) // h - 1) // w
rows = [raw[y * (w * bpp + 1) + 1:(y + 1) * (w * bpp + 1)] for y in range(0, h, 90)]
assert len({r for r in rows}) > 2, "the form is drawn, not a blank window"
P
echo "windowed_start ok"
