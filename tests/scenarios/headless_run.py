# Runs a list of scenario steps in the headless game and returns its snapshots by label, or
# exits with a one-line failure.
import json, os, subprocess, sys, tempfile


def run(game, steps):
    with tempfile.TemporaryDirectory() as t:
        scen, out = os.path.join(t, "play.json"), os.path.join(t, "out.json")
        json.dump(steps, open(scen, "w"))
        r = subprocess.run([game, "--headless", "--data-dir", os.path.join(t, "data"), "--scenario", scen,
                            "--dump-state", out], capture_output=True, text=True)
        if r.returncode != 0:
            print("FAIL: scenario exited", r.returncode, r.stderr[-400:])
            sys.exit(1)
        return {x["label"]: x for x in json.load(open(out))["snapshots"]}
