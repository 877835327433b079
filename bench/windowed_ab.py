#!/usr/bin/env python3
"""Windowed A/B of two builds on one machine, interleaved so both see the same load.

    DISPLAY=:N python3 bench/windowed_ab.py BASE_BUILD NEW_BUILD [--rounds R] [--frames F]

Each build dir needs `wildscope` and `bench_windowed` (a baseline is made by building an
older commit with bench/windowed.cpp copied in). Per round and build it runs, at 1280x720:
  - bench_windowed bare / quad: a bare SDL2 + GL window, and one full-screen quad;
  - bench_windowed main / winter: the busiest main and winter level for F frames;
  - bench_windowed hitch: level 1's frames after its first interactive one, a shot and the
    victory screen, with Mesa's shader cache off;
  - wildscope in a window: when its first frame (the consent screen) was shown, over several
    starts (--starts), each beside a bare window's start;
  - wildscope --headless --run-seconds 0: exec to exit, on a data folder already made.
Prints the medians over the rounds and the paired ratios (new / base, and each level against
the same run's references). CPU is summed over every thread of the process, the software
renderer's included. On a shared machine trust the ratios more than the absolute figures.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

LEVEL_MODES = ["bare", "quad", "main", "winter"]


def env():
    e = dict(os.environ)
    e.update(MESA_SHADER_CACHE_DISABLE="true", ALSOFT_DRIVERS="null")
    return e


def bench(build, mode, frames):
    out = subprocess.run([os.path.join(build, "bench_windowed"), mode, str(frames)], env=env(), capture_output=True,
                         text=True, timeout=600)
    lines = [l for l in out.stdout.splitlines() if l.startswith("{")]
    if out.returncode != 0 or not lines:
        sys.exit("%s %s failed: %s" % (build, mode, out.stderr.strip()[-400:]))
    return json.loads(lines[-1])


def first_frame(build):
    with tempfile.TemporaryDirectory() as d:
        out = subprocess.run([os.path.join(build, "wildscope"), "--data-dir", d, "--width", "1280", "--height", "720",
                              "--screenshot", os.path.join(d, "shot.png")], env=env(), capture_output=True, text=True,
                             timeout=120)
    m = re.search(r"first frame shown (\d+) ms", out.stdout + out.stderr)
    return float(m.group(1)) if m else float("nan")


def headless_start(build, runs):
    """Exec to exit of a 0 s headless run on a data folder made by a first, untimed run (the
    first start of all also creates the store, whose synced writes cost disk time)."""
    times = []
    with tempfile.TemporaryDirectory() as d:
        cmd = [os.path.join(build, "wildscope"), "--headless", "--data-dir", d, "--run-seconds", "0"]
        subprocess.run(cmd, env=env(), capture_output=True, timeout=120, check=True)
        for _ in range(runs):
            t = time.perf_counter()
            subprocess.run(cmd, env=env(), capture_output=True, timeout=120, check=True)
            times.append((time.perf_counter() - t) * 1000)
    return times


def med(xs):
    return statistics.median(xs) if xs else float("nan")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("base")
    ap.add_argument("new")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--frames", type=int, default=300)
    ap.add_argument("--starts", type=int, default=4, help="windowed starts a round and build")
    a = ap.parse_args()
    load0 = open("/proc/loadavg").read().split()[:3]
    builds = {"base": a.base, "new": a.new}
    r = {b: {} for b in builds}

    def add(b, key, v):
        r[b].setdefault(key, []).append(v)

    for n in range(a.rounds):
        for mode in LEVEL_MODES:
            for b, d in builds.items():
                j = bench(d, mode, a.frames)
                add(b, mode + ".cpu", j["cpu_ms_per_frame"])
                add(b, mode + ".wall", j["wall_median_ms"])
                if mode == "bare":
                    add(b, "bare.first", j["first_frame_ms"])
        for b, d in builds.items():
            j = bench(d, "hitch", 120)
            add(b, "hitch.median", j["median_after_interactive_ms"])
            add(b, "hitch.worst", j["worst_after_interactive_ms"])
            add(b, "hitch.shot", j["worst_after_shot_ms"])
            add(b, "hitch.victory", j["worst_after_victory_ms"])
            add(b, "hitch.over3x", len(j["frames_over_3x_median"]))
            # The first frame varies by a quarter from one start to the next (window and
            # context creation): several starts a round, each against a bare window's.
            for _ in range(a.starts):
                add(b, "game.first", first_frame(d))
                add(b, "bare.first", bench(d, "bare", 10)["first_frame_ms"])
            for t in headless_start(d, 3):
                add(b, "headless.start", t)
        print("round %d of %d done" % (n + 1, a.rounds), file=sys.stderr)

    m = {b: {k: med(v) for k, v in r[b].items()} for b in builds}
    rows = [
        ("main level: CPU ms a frame", "main.cpu"),
        ("main level: frame median ms", "main.wall"),
        ("winter level: CPU ms a frame", "winter.cpu"),
        ("winter level: frame median ms", "winter.wall"),
        ("bare window: CPU ms a frame", "bare.cpu"),
        ("bare window: frame median ms", "bare.wall"),
        ("full-screen quad: CPU ms a frame", "quad.cpu"),
        ("full-screen quad: frame median ms", "quad.wall"),
        ("level 1: median frame after the first interactive one, ms", "hitch.median"),
        ("level 1: worst frame after the first interactive one, ms", "hitch.worst"),
        ("level 1: worst frame after the shot, ms", "hitch.shot"),
        ("level 1: worst frame after the victory screen, ms", "hitch.victory"),
        ("level 1: frames over 3x the median", "hitch.over3x"),
        ("windowed first frame after start, ms", "game.first"),
        ("bare window first frame after start, ms", "bare.first"),
        ("headless start, exec to exit of a 0 s run, ms", "headless.start"),
    ]
    print("| measure | base | new | new / base |")
    print("|---|---|---|---|")
    for label, k in rows:
        b, n = m["base"].get(k, float("nan")), m["new"].get(k, float("nan"))
        ratio = n / b if b else float("nan")
        print("| %s | %.1f | %.1f | %.2f |" % (label, b, n, ratio))
    # The references are the same program in both builds: pooled over both, they are the
    # steadiest yardstick the run has.
    pooled = {k: med(r["base"].get(k, []) + r["new"].get(k, [])) for k in ["bare.first", "quad.cpu", "quad.wall"]}
    print()
    print("| paired ratio (references pooled over both builds) | base | new |")
    print("|---|---|---|")
    for label, num, den in [("main CPU / quad CPU", "main.cpu", "quad.cpu"), ("main frame / quad frame", "main.wall", "quad.wall"),
                            ("winter CPU / quad CPU", "winter.cpu", "quad.cpu"),
                            ("winter frame / quad frame", "winter.wall", "quad.wall"),
                            ("windowed first frame / bare window's", "game.first", "bare.first")]:
        print("| %s | %.2f | %.2f |" % (label, m["base"][num] / pooled[den], m["new"][num] / pooled[den]))
    print("| worst frame after interactive / median | %.2f | %.2f |" %
          (m["base"]["hitch.worst"] / m["base"]["hitch.median"], m["new"]["hitch.worst"] / m["new"]["hitch.median"]))
    print()
    print("cores: %d; load average at the start: %s, at the end: %s" % (os.cpu_count(), load0, open("/proc/loadavg").read().split()[:3]))


if __name__ == "__main__":
    main()
