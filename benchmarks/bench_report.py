#!/usr/bin/env python3
"""Prints scripts/bench's figures from the benchmark program's JSON output.

    bench_report.py keystrokes   < json   the keystroke benchmarks, targets 2 and 8 ms
    bench_report.py startup      < json   start-up pairs, targets 1.15 and 1.35
    bench_report.py monte-carlo  folder   ours.N.json, direct.N.txt and scipy.N.txt of
                                          the interleaved rounds
"""
import glob
import json
import os
import statistics
import sys

KEY_TARGET_MS = 2.0
REPAINT_TARGET_MS = 8.0


def keystrokes(doc):
    rows = {}
    for b in doc["benchmarks"]:
        name = b["run_name"].replace("/manual_time", "")
        head, _, rest = name.partition("/")
        # Keystroke/<tag>/<view> and KeystrokeRepaint/<tag>/<view> from the registry
        # walk; BM_<Window>Keystroke... from a window's own benchmark, the repaint one
        # named ...Repaint or ...WithGraph.
        repaint = "Repaint" in head or "WithGraph" in head
        if rest:
            key = rest
        else:
            key = "own: " + head.replace("BM_", "")
            for word in ("WithRepaint", "Repaint", "WithGraph"):
                key = key.replace(word, "")
        r = rows.setdefault(key, {})
        field = "repaint" if repaint else "key"
        if b.get("error_occurred"):
            r.setdefault("errors", set()).add(b.get("error_message", "failed"))
            continue
        r[field] = (b.get("median_ms"), b.get("median_cpu_ms"))
    print("Keystrokes: median ms of one keystroke (store, solve, labels), then with a synchronous layout and")
    print("repaint of what it changed; wall clock (processor time of the thread); ratio = wall / target")
    print(f"{'window / view':<58} {'key ms':>15} {'/2ms':>5} {'repaint ms':>15} {'/8ms':>5}")
    missed = []
    worst = {"key": (0.0, 0.0, ""), "repaint": (0.0, 0.0, "")}
    for key in sorted(rows):
        r = rows[key]
        cells = []
        for field, target in (("key", KEY_TARGET_MS), ("repaint", REPAINT_TARGET_MS)):
            v = r.get(field)
            if v is None:
                cells.append(f"{'-':>15} {'':>5}")
                continue
            wall, cpu = v
            cells.append(f"{wall:>7.3f} ({cpu:>5.2f}) {wall / target:>5.2f}")
            if wall > worst[field][0]:
                worst[field] = (wall, cpu, key)
            if wall > target:
                missed.append(f"{key} {field} {wall:.2f} ms ({cpu:.2f})")
        line = f"{key[:58]:<58} {cells[0]} {cells[1]}"
        if r.get("errors"):
            line += "  (" + "; ".join(sorted(r["errors"])) + ")"
        print(line)
    for field, target in (("key", KEY_TARGET_MS), ("repaint", REPAINT_TARGET_MS)):
        wall, cpu, key = worst[field]
        print(f"slowest {'keystroke' if field == 'key' else 'with repaint'}: {wall:.3f} ms ({cpu:.2f}), {key} "
              f"(target {target:g} ms, ratio {wall / target:.2f})")
    print("targets:", "met" if not missed else "NOT met: " + "; ".join(missed))


def startup(doc):
    b = next(b for b in doc["benchmarks"] if b["run_name"].startswith("BM_StartupPairs"))
    if b.get("error_occurred"):
        print("Start-up:", b.get("error_message", "failed"))
        return
    print(f"Start-up to the shown main window, {b['iterations']} interleaved pairs (medians)")
    print(f"  time:   MOLVANE {b['molvane_ms']:.1f} ms, bare Qt window {b['bare_ms']:.1f} ms, "
          f"ratio {b['ratio']:.2f} (target 1.15: {'met' if b['ratio'] <= 1.15 else 'NOT met'})")
    print(f"  memory: MOLVANE {b['molvane_MB']:.1f} MB, bare Qt window {b['bare_MB']:.1f} MB, "
          f"ratio {b['memory_ratio']:.2f} (target 1.35: {'met' if b['memory_ratio'] <= 1.35 else 'NOT met'})")


def numpy_lines(paths):
    out = {}
    for p in paths:
        for line in open(p):
            if line.startswith("N "):
                _, n, seconds = line.split()
                out.setdefault(int(n), []).append(float(seconds))
    return out


def monte_carlo(folder):
    ours = {}
    for p in sorted(glob.glob(os.path.join(folder, "ours.*.json"))):
        for b in json.load(open(p))["benchmarks"]:
            if b.get("aggregate_name") != "median":
                continue
            args = dict(part.split(":") for part in b["run_name"].split("/")[1:] if ":" in part)
            ours.setdefault((int(args["N"]), int(args["threads"])), []).append(b["real_time"] / 1000.0)
    direct = numpy_lines(sorted(glob.glob(os.path.join(folder, "direct.*.txt"))))
    scipy = numpy_lines(sorted(glob.glob(os.path.join(folder, "scipy.*.txt"))))
    med = statistics.median
    print("Monte Carlo range, 100K samples and sort: median seconds over interleaved rounds, one thread each;")
    print("ratio = numpy's time / ours (1 or more: ours at least as fast)")
    print(f"{'N':>4} {'ours':>9} {'numpy direct':>13} {'ratio':>6} {'numpy+SciPy':>12} {'ratio':>6}"
          f" {'ours, every thread':>19}")
    worst = None
    for n in sorted(direct):
        o, d, s, w = med(ours[(n, 1)]), med(direct[n]), med(scipy[n]), med(ours[(n, 0)])
        worst = d / o if worst is None else min(worst, d / o)
        print(f"{n:>4} {o:>9.4f} {d:>13.4f} {d / o:>6.2f} {s:>12.4f} {s / o:>6.2f} {w:>19.4f}")
    print("target (one thread at least as fast as numpy's direct draws):",
          "met" if worst is not None and worst >= 1 else "NOT met", f"(lowest ratio {worst:.2f})")


def main():
    what = sys.argv[1]
    if what == "keystrokes":
        keystrokes(json.load(sys.stdin))
    elif what == "startup":
        startup(json.load(sys.stdin))
    elif what == "monte-carlo":
        monte_carlo(sys.argv[2])


if __name__ == "__main__":
    main()
