# The play bot on a list of main levels: writes the scenario (each level started the way the
# in-level gun selection's Select starts it, level 0 from a fresh store), runs the game
# headless and checks every level was won within its countdown, by shooting.
import sys

import headless_run

game, levels = sys.argv[1], [int(x) for x in sys.argv[2].split(",")]
SNOW = {7, 8, 9, 13, 14, 15}  # played in the snow scene when reached by play
# The guns a player owns on reaching a level: each bought (guns 7 and 8 watched for) when
# the in-level shop first shows it, at the level numbers below, so the gun the selection
# previews can be taken with Select.
FIRST_OFFERED = {1: 2, 2: 4, 3: 6, 4: 8, 5: 10, 6: 12, 7: 14, 8: 17}
def owned_at(level):
    guns = [0] + [g for g, at in sorted(FIRST_OFFERED.items(), key=lambda x: x[1]) if at <= level]
    return dict({"Gun0%d" % g: 1 for g in guns}, UnlockGuns="".join(str(g) for g in guns), isFirst=1)
ALLOWANCE = 58.0  # seconds: the shortest countdown of any level (the minutes clock at 1:00)

steps = []
for L in levels:
    if L == 0:
        steps += [{"load": "FowlField"}]
    else:
        steps += [{"set": dict(owned_at(L), Level_Number=L, Level_Unlock=L)},
                  {"load": "Winter_Mode_Scripts" if L in SNOW else "FowlField"},
                  {"click": "SelectButton"}]
    steps += [{"dump": "start%d" % L}, {"play": 120}, {"dump": "end%d" % L}]

s = headless_run.run(game, steps)

failed = []
for L in levels:
    a, b = s["start%d" % L], s["end%d" % L]
    took = b["real_time"] - a["real_time"]
    won = b["level"]["CompPanelOpen"] is False
    shots = b["tally"]["points"] > 0
    print("level %d: %s in %.1f s, tally %s" % (L + 1, "won" if won else "NOT won", took, b["tally"]))
    if not (won and shots and took < ALLOWANCE):
        failed.append(L + 1)
if failed:
    print("FAIL: levels", failed)
    sys.exit(1)
print("play ok:", len(levels), "levels")
