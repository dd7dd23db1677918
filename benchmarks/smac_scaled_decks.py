#!/usr/bin/env python3
"""The collision engine against its plain-Python model on nine scaled decks.

    smac_scaled_decks.py BENCHMARK_PROGRAM [--core N] [--rounds R]

The decks are benchmarks/smac_intersection.dat with its final time TF set to 0.75,
3 or 12 s and its three time steps (DTTRAJ, DTCOLL, DTCOLT) to 0.00025, 0.001 or
0.004 s. For each deck, in interleaved rounds, the engine (BM_SmacIntersection of the
benchmark program, on SMAC_DECK, Google Benchmark's processor time per iteration) and
the Python model (benchmarks/smac_reference.py, median processor time of three runs)
read the deck's text and simulate it; both run pinned to one core (--core, default the
last one), so that a build beside them on the machine does not move them between
cores. Printed per deck: both medians, their ratio (target 100), the spread of the
rounds' ratios, how many of the records are identical to the model's (target all)
and the load average when the deck was measured.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DECK = os.path.join(HERE, "smac_intersection.dat")
MODEL = os.path.join(HERE, "smac_reference.py")
FINAL_TIMES = ("0.75", "3.0", "12.0")
STEPS = (".00025", ".001", ".004")


def field(text):
    return (text + " " * 8)[:8]


def scaled(text, tf, dt):
    """The deck with card 1's TF and time steps replaced."""
    lines = text.split("\n")
    for i, line in enumerate(lines):
        if not line.startswith("*") and line.rstrip("\r")[76:80].strip() == "1" and line[72:76].strip() == "":
            lines[i] = line[:8] + field(tf) + field(dt) + field(dt) + field(dt) + line[40:]
            return "\n".join(lines)
    raise SystemExit("no card 1 in " + DECK)


def records(lines):
    # by vehicle, then time: the two programs list them in different orders
    return sorted(tuple(float(x) for x in l.split()[1:]) for l in lines if l.startswith("R "))


def engine_time(bench, deck, out):
    env = dict(os.environ, SMAC_DECK=deck, SMAC_RECORDS=out)
    run = subprocess.run([bench, "--benchmark_filter=BM_SmacIntersection$", "--benchmark_min_time=0.3",
                          "--benchmark_format=json"], env=env, capture_output=True, text=True, check=True)
    b = json.loads(run.stdout)["benchmarks"][0]
    if b.get("error_occurred"):
        raise SystemExit(b.get("error_message", "engine benchmark failed"))
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
    return b["cpu_time"] * scale


def model_time(deck):
    run = subprocess.run([sys.executable, MODEL, deck, "3"], capture_output=True, text=True, check=True)
    lines = run.stdout.splitlines()
    return float(lines[0].split()[1]), lines


def main():
    p = argparse.ArgumentParser()
    p.add_argument("bench")
    p.add_argument("--core", type=int, default=max(os.sched_getaffinity(0)))
    p.add_argument("--rounds", type=int, default=5)
    a = p.parse_args()
    os.sched_setaffinity(0, {a.core})  # the children inherit the one core
    text = open(DECK, encoding="latin-1", newline="").read()
    print(f"Collision engine / Python model, nine scaled decks, {a.rounds} interleaved rounds on core {a.core}")
    print(f"{'TF s':>6} {'step s':>8} {'engine ms':>10} {'python ms':>10} {'ratio':>7} {'rounds':>13}"
          f" {'identical':>11}  load (1, 5, 15 min)")
    worst = None
    with tempfile.TemporaryDirectory() as tmp:
        for tf in FINAL_TIMES:
            for dt in STEPS:
                deck = os.path.join(tmp, "deck.dat")
                with open(deck, "w", encoding="latin-1", newline="") as f:
                    f.write(scaled(text, tf, dt))
                out = os.path.join(tmp, "records.txt")
                ours, theirs = [], []
                lines = []
                for _ in range(a.rounds):
                    ours.append(engine_time(a.bench, deck, out))
                    t, lines = model_time(deck)
                    theirs.append(t)
                load = os.getloadavg()
                mine = records(open(out).read().splitlines())
                model = records(lines)
                same = sum(1 for x, y in zip(mine, model) if x == y) if len(mine) == len(model) else 0
                ratio = statistics.median(theirs) / statistics.median(ours)
                each = [t / o for o, t in zip(ours, theirs)]
                worst = ratio if worst is None else min(worst, ratio)
                print(f"{tf:>6} {dt:>8} {statistics.median(ours) * 1e3:10.3f} {statistics.median(theirs) * 1e3:10.1f}"
                      f" {ratio:7.1f} {min(each):6.1f}-{max(each):<6.1f} {same:>5}/{len(model):<5}"
                      f"  {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}", flush=True)
    print("target ratio >= 100 on every deck:", "met" if worst >= 100 else "NOT met")


if __name__ == "__main__":
    main()
