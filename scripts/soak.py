# The soak's rounds: every main and winter level played by the bot, one game start per level
# on one data directory (so what a level saved is what the next start finds), each gun bought
# where the in-level shop first offers it (by coins, or by watching the advert), and after
# every level the economy checked: coins are what was won minus what was spent, the unlock
# follows the wins, the guns owned are the ones bought, and no sanitizer spoke.
import json, os, re, subprocess, sys, tempfile, time

game, rounds = sys.argv[1], int(sys.argv[2])
MAIN, WINTER = 20, 25
SNOW = {7, 8, 9, 13, 14, 15}  # played in the snow scene when reached by play
# The gun the in-level shop previews first, by level, and the guns' prices (0: watched for).
LEVEL_GUN = [-1, -1, 1, -1, 2, -1, 3, -1, 4, -1, 5, -1, 6, -1, 7, -1, -1, 8, -1, 3]
PRICE = {1: 300, 2: 500, 3: 700, 4: 800, 5: 900, 6: 1000, 7: 0, 8: 0}
BY_VIDEO = {7, 8}
SANITIZER = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|Undefined|Leak)")

work = tempfile.mkdtemp(prefix="wildscope-soak-")
data = os.path.join(work, "data")
failures = []
figures = {"levels": 0, "won": 0, "coins_won": 0, "coins_spent": 0, "guns_bought": 0, "guns_watched": 0, "seconds": 0.0}


def run(label, steps):
    scen, out, log = (os.path.join(work, label + x) for x in (".json", ".out.json", ".log"))
    json.dump(steps, open(scen, "w"))
    t0 = time.time()
    with open(log, "w") as f:
        # The real-name check is the login's own business; the soak logs in straight.
        r = subprocess.run([game, "--headless", "--data-dir", data, "--scenario", scen, "--dump-state", out,
                            "--set", "standin.need_real_name=false"],
                           stdout=f, stderr=subprocess.STDOUT)
    figures["seconds"] += time.time() - t0
    text = open(log, errors="replace").read()
    if SANITIZER.search(text):
        failures.append("%s: a sanitizer reported (see %s)" % (label, log))
        return None
    if r.returncode != 0:
        failures.append("%s: the game exited %d: %s" % (label, r.returncode, text.strip().splitlines()[-1:] or ""))
        return None
    return json.load(open(out))


def stored(dump):
    return dump["final"]["store"]


def main_level(rnd, L, state):
    label = "r%d-main%02d" % (rnd, L + 1)
    # The consent first: the advertising service comes with it, for the adverts a gun is watched for.
    steps = [{"load": "Start"}, {"click": "Agree"}, {"until_scene": "MainMenu 1", "timeout": 30}, {"run": 3},
             {"set": {"Level_Number": L}}, {"load": "Winter_Mode_Scripts" if L in SNOW else "FowlField"}, {"frames": 3}]
    spent, bought = 0, None
    if L > 0:
        g = LEVEL_GUN[L]
        if g >= 0 and g not in state["guns"]:
            if g in BY_VIDEO:
                steps += [{"click": "gunVideoButton"}, {"run": 5.2}, {"click": "AdClose"}, {"frames": 2}]
                bought = g
            elif state["coins"] >= PRICE[g]:
                steps += [{"click": "BuyButton"}, {"frames": 2}]
                spent, bought = PRICE[g], g
            else:
                # Too few coins: back through the roster to the nearest gun owned.
                i = g
                while i not in state["guns"]:
                    steps += [{"click": "LeftButton"}]
                    i = (i - 1) % 9
        steps += [{"click": "SelectButton"}]
    steps += [{"dump": "start"}, {"play": 150}, {"dump": "end"}]
    d = run(label, steps)
    if d is None:
        return
    end = [s for s in d["snapshots"] if s["label"] == "end"][0]
    points = end["tally"]["points"]
    won = end["level"]["CompPanelOpen"] is False
    check(label, d, state, points, spent, bought, won, "Level_Unlock", L, MAIN)


def winter_level(rnd, L, state):
    label = "r%d-winter%02d" % (rnd, L + 1)
    steps = [{"set": {"WinterLevel_Number": L}}, {"load": "Fowlfieldwinter"}, {"frames": 2},
             {"click": "ObjectivePanel/Card/OkButton"}, {"play": 150}, {"dump": "end"}]
    d = run(label, steps)
    if d is None:
        return
    w = [s for s in d["snapshots"] if s["label"] == "end"][0]["winter"]
    won = w["CompPanelOpen"] is False and w["secondsLeft"] > 0
    check(label, d, state, w["totalhitPoints"], 0, None, won, "WinterLevel_Unlock", L, WINTER)


def check(label, d, state, points, spent, bought, won, unlockKey, L, count):
    s = stored(d)
    figures["levels"] += 1
    figures["won"] += won
    figures["coins_won"] += points
    figures["coins_spent"] += spent
    if bought is not None:
        state["guns"].append(bought)
        figures["guns_watched" if bought in BY_VIDEO else "guns_bought"] += 1
    expected = state["coins"] + points - spent
    problems = []
    if not won:
        problems.append("not won")
    if s.get("TotalCoins", 0) != expected:
        problems.append("coins %s, expected %d (had %d, won %d, spent %d)" % (s.get("TotalCoins"), expected, state["coins"],
                                                                             points, spent))
    if won and unlockKey == "Level_Unlock" and L == state[unlockKey]:
        state[unlockKey] = L + 1  # the main rule: the highest open level opens the next
    if won and unlockKey == "WinterLevel_Unlock" and s.get("WinterCurrent_Level", 0) == state[unlockKey] and L + 1 > state[unlockKey]:
        state[unlockKey] = L + 1  # the winter rule, while the copy Next takes equals the unlock
    if s.get(unlockKey, 0) != state[unlockKey]:
        problems.append("%s %s, expected %d" % (unlockKey, s.get(unlockKey), state[unlockKey]))
    owned = "".join(str(g) for g in state["guns"])
    if s.get("UnlockGuns", "") != owned:
        problems.append("UnlockGuns %r, expected %r" % (s.get("UnlockGuns"), owned))
    for g in state["guns"]:
        if s.get("Gun0%d" % g, 0) != 1:
            problems.append("Gun0%d not owned" % g)
    if s.get("RewardJournal", ""):
        problems.append("a reward left in the journal: %r" % s["RewardJournal"])
    state["coins"] = s.get("TotalCoins", 0)
    print("%s: %s, %d coins won, %d spent, %d held%s" % (label, "won" if won else "NOT won", points, spent, state["coins"],
                                                       "" if not problems else "; " + "; ".join(problems)), flush=True)
    if problems:
        failures.append(label + ": " + "; ".join(problems))


state = {"coins": 0, "guns": [0], "Level_Unlock": 0, "WinterLevel_Unlock": 0}
for rnd in range(1, rounds + 1):
    for L in range(MAIN):
        main_level(rnd, L, state)
    for L in range(WINTER):
        winter_level(rnd, L, state)
    print("round %d done: %d levels, %d won, %d failures so far" % (rnd, figures["levels"], figures["won"], len(failures)),
          flush=True)

print("soak: %d rounds, %d levels (%d won), %d coins won, %d spent, %d guns bought, %d watched for, %.0f s of play"
      % (rounds, figures["levels"], figures["won"], figures["coins_won"], figures["coins_spent"], figures["guns_bought"],
         figures["guns_watched"], figures["seconds"]))
if failures:
    print("FAIL:\n  " + "\n  ".join(failures))
    print("logs and scenarios are kept in", work)
    sys.exit(1)
print("soak ok")
