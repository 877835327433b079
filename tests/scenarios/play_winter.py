# The play bot on a list of winter levels: each started from the winter grid's way in (the
# level number stored, the scene loaded), the objective pop-up closed with its OK button, then
# played through the real input path; checks every level was won before its countdown ran out.
import sys

import headless_run

game, levels = sys.argv[1], [int(x) for x in sys.argv[2].split(",")]
# Seconds each winter level allows, and the ducks it asks for.
ALLOWED = [40, 45, 50, 55, 60, 60, 65, 70, 75, 80, 85, 90, 95, 95, 100, 105, 110, 110, 115, 120, 125, 130, 130, 135, 140]
DUCKS = [1] + [L + 3 for L in range(1, 25)]

steps = []
for L in levels:
    steps += [{"set": {"WinterLevel_Number": L}}, {"load": "Fowlfieldwinter"}, {"frames": 2},
              {"click": "ObjectivePanel/Card/OkButton"}, {"dump": "start%d" % L}, {"play": 150}, {"dump": "end%d" % L}]

s = headless_run.run(game, steps)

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
