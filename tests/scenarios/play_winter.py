# The play bot on a list of winter levels: each started from the winter grid's way in (the
# level number stored, the scene loaded), the objective pop-up closed with its OK button, then
# played through the real input path; checks every level was won before its countdown ran out.
import json, subprocess, sys, tempfile, os

game, levels = sys.argv[1], [int(x) for x in sys.argv[2].split(",")]
# Seconds each winter level allows, and the ducks it asks for.
ALLOWED = [40, 45, 50, 55, 60, 60, 65, 70, 75, 80, 85, 90, 95, 95, 100, 105, 110, 110, 115, 120, 125, 130, 130, 135, 140]
DUCKS = [1] + [L + 3 for L in range(1, 25)]

steps = []
for L in levels:
    steps += [{"set": {"WinterLevel_Number": L}}, {"load": "Fowlfieldwinter"}, {"frames": 2},
              {"click": "ObjectivePanel/Card/OkButton"}, {"dump": "start%d" % L}, {"play": 150}, {"dump": "end%d" % L}]

with tempfile.TemporaryDirectory() as t:
    scen, out = os.path.join(t, "play.json"), os.path.join(t, "out.json")
    json.dump(steps, open(scen, "w"))
    r = subprocess.run([game, "--headless", "--data-dir", os.path.join(t, "data"), "--scenario", scen,
                        "--dump-state", out], capture_output=True, text=True)
    if r.returncode != 0:
        print("FAIL: scenario exited", r.returncode, r.stderr[-400:])
        sys.exit(1)
    s = {x["label"]: x for x in json.load(open(out))["snapshots"]}

failed = []
for L in levels:
    b = s["end%d" % L]["winter"]
    used = ALLOWED[L] - b["secondsLeft"]
    won = b["CompPanelOpen"] is False and b["secondsLeft"] > 0
    print("winter level %d: %s, %d of %d ducks, %.1f of %d s" % (L + 1, "won" if won else "NOT won", b["killCounter"],
                                                               DUCKS[L], used, ALLOWED[L]))
    if not (won and b["killCounter"] >= DUCKS[L] and b["totalhitPoints"] == 10 * b["killCounter"]):
        failed.append(L + 1)
if failed:
    print("FAIL: winter levels", failed)
    sys.exit(1)
print("play ok:", len(levels), "winter levels")
