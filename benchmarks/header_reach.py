#!/usr/bin/env python3
"""How far a header reaches: the build steps a touch of it reruns.

Run in an up-to-date, configured Ninja build folder (scripts/build). For each header
it touches the header and counts the steps that rerun, two ways: what Ninja says it
would run (`ninja -n`, nothing built) and what it really runs when it then builds.
Both are set against every step of a clean build.

  benchmarks/header_reach.py [--build build] [--top 10] [--dry] [--cpu] [--by-target]
                             [--without benchmarks] [HEADER ...]

Without HEADER it measures src/core/program_context.h, src/forms/form.h and the most
included headers of src/core and src/forms (--top; "included" counts the compile
steps whose recorded dependencies name the header, from `ninja -t deps`).

Figures:
  reach   the source files (of those the build compiles) whose quoted includes reach
          the header, directly or through other headers: the files that need the
          header. A unity batch holding one of them recompiles all its files, so
          "files" (below) is at least this.
  dry     the steps `ninja -n` lists after the touch: compiles, class-code generation,
          archives and links. A dry run cannot know that a class-code step (restat)
          leaves its outputs unchanged and so spares the steps that depend on them, so
          it counts every step that could rerun: an upper bound.
  real    the steps Ninja really ran when it built after the touch (its `[k/N]` lines),
          by kind: compile/moc/link, and "files", the source files those compiles
          compiled.
          The build uses the compiler cache as configured (steps are counted, not
          timed), so it is cheap; afterwards the build is up to date again.
  total   every step of a clean build: what `ninja -n` lists to a copy of the
          manifest that has no log of earlier builds (so every step is due).
  cpu     with --cpu, the CPU seconds (user + system, all compiler processes) of the
          real rebuild, with the compiler cache off so every compile is a real one.
          It takes as long as the rebuild.

With --by-target each header's row is followed by the steps that reran by target
(compiles/class code/archive or link, and the files compiled): which targets' batches
a change reaches, and where a part-filled batch or a file compiled alone adds a step.

With --dry only the dry run is made (nothing is built, the header's time is put back).
Steps are not all alike (a unity batch of eight windows costs more than an archive);
the CPU figure shows the weight. The machine's load (`uptime`) is printed with the
figures: shared cores inflate CPU seconds.
"""

import argparse
import collections
import os
import re
import resource
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
AREAS = ("src/core/", "src/forms/")
NAMED = ("src/core/program_context.h", "src/forms/form.h")


MANIFEST = "header_reach.ninja"
FRESH = "header_reach_fresh.ninja"


def write_manifest(build, without=(), name=MANIFEST, fresh=False):
    """The build's manifest without its regeneration step.

    The configure-time globs are re-checked before every build, so a dry run of the
    real manifest stops at "Re-running CMake" and lists nothing else. The copy leaves
    that step out; everything else (rules, edges, the recorded dependencies and times
    in the same folder) is the build's own. Folders in `without` are left out of the
    default target (`--without benchmarks`: the build without the benchmarks). With
    `fresh`, the copy keeps its log in a folder of its own that holds none, so to it
    every step is still to run: the steps of a clean build.
    """
    lines, skip = [], False
    if fresh:
        lines.append("builddir = header_reach_fresh")
    with open(os.path.join(build, "build.ninja")) as f:
        for line in f.read().split("\n"):
            if line.startswith("build build.ninja:"):
                skip = True
                continue
            if skip and (line.startswith(" ") or not line):
                skip = bool(line)
                continue
            skip = False
            if line.startswith("build all: phony "):
                words = line.split()
                line = " ".join(w for w in words if not any(w == d + "/all" for d in without))
            lines.append(line)
    if fresh:
        folder = os.path.join(build, "header_reach_fresh")
        os.makedirs(folder, exist_ok=True)
        for log in (".ninja_log", ".ninja_deps"):
            if os.path.exists(os.path.join(folder, log)):
                os.remove(os.path.join(folder, log))
    with open(os.path.join(build, name), "w") as f:
        f.write("\n".join(lines))


def ninja(build, *args, env=None, manifest=MANIFEST):
    return subprocess.run(
        ["ninja", "-C", build, "-f", manifest, *args], check=True, capture_output=True, text=True, env=env
    ).stdout


def total_steps(build, without):
    write_manifest(build, without, FRESH, fresh=True)
    out = ninja(build, "-n", manifest=FRESH)
    return sum(1 for line in out.splitlines() if re.match(r"^\[\d+/\d+\]", line))


class Steps(collections.Counter):
    """Step counts by kind, with the same counts by target in `targets`."""

    def __init__(self):
        super().__init__()
        self.targets = collections.defaultdict(collections.Counter)


def step_target(line):
    """The target a `[k/N]` line's step belongs to: the object's target folder
    (CMakeFiles/<target>.dir), the class-code step's target, or the archive or program
    linked."""
    m = re.search(r"CMakeFiles/([^/ ]+)\.dir/", line)
    if m:
        return m.group(1)
    m = re.search(r"for target (\S+)", line)
    if m:
        return m.group(1)
    name = os.path.basename(line.split()[-1])
    return re.sub(r"^lib(.*)\.a$", r"\1", name)


def step_kinds(build, output):
    """Steps of Ninja's `[k/N]` lines, by kind: compile, class code (moc), archive/link;
    and "files", the source files those compiles compile."""
    kinds = Steps()
    for line in output.splitlines():
        m = re.match(r"^\[\d+/\d+\] (\S+)", line)
        if m:
            word = m.group(1)
            kind = "compile" if word == "Building" else "moc" if word == "Automatic" else "link"
            per = kinds.targets[step_target(line)]
            kinds[kind] += 1
            per[kind] += 1
            if word == "Building":
                n = files_in(build, line.split()[-1])
                kinds["files"] += n
                per["files"] += n
    return kinds


def dry_run_steps(build):
    """Steps a build would run now, by kind."""
    return step_kinds(build, ninja(build, "-n"))


def files_in(build, obj):
    """Source files one compile step compiles: a unity batch's count, else one."""
    if "/Unity/" not in obj:
        return 1
    with open(os.path.join(build, obj[: -len(".o")])) as f:
        return sum(1 for line in f if line.startswith("#include"))


def include_counts(build):
    """Header (relative to the checkout) -> compile steps that depend on it; and the
    source files the build compiles (named in those dependencies)."""
    counts = collections.Counter()
    sources = set()
    inside = os.path.realpath(build) + os.sep  # generated sources (class code)
    target = None
    for line in ninja(build, "-t", "deps").splitlines():
        if not line.strip():
            target = None
        elif not line.startswith(" "):
            target = line.split(":", 1)[0]
        elif target is not None:
            path = os.path.realpath(os.path.join(build, line.strip()))
            rel = os.path.relpath(path, ROOT)
            if rel.endswith(".cpp") and not rel.startswith("..") and not path.startswith(inside):
                sources.add(rel)
            if rel.startswith(AREAS) and rel.endswith(".h") and "/tests/" not in rel:
                counts[rel] += 1
    return counts, sorted(sources)


INCLUDE_ROOTS = ("src", "tests", "")
QUOTED = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


class IncludeGraph:
    """Which files a source reaches through its quoted includes, resolved the way the
    build's unity grouping resolves them (the include roots, then the file's folder)."""

    def __init__(self):
        self.direct = {}
        self.reached = {}

    def includes(self, rel):
        if rel not in self.direct:
            found = []
            try:
                with open(os.path.join(ROOT, rel), errors="replace") as f:
                    names = QUOTED.findall(f.read())
            except OSError:
                names = []
            for name in names:
                for folder in INCLUDE_ROOTS + (os.path.dirname(rel),):
                    candidate = os.path.normpath(os.path.join(folder, name))
                    if os.path.isfile(os.path.join(ROOT, candidate)):
                        found.append(candidate)
                        break
            self.direct[rel] = found
        return self.direct[rel]

    def reaches(self, rel):
        if rel not in self.reached:
            seen, todo = set(), [rel]
            while todo:
                for inc in self.includes(todo.pop()):
                    if inc not in seen:
                        seen.add(inc)
                        todo.append(inc)
            self.reached[rel] = seen
        return self.reached[rel]


def touched(path):
    """Context: the file's times moved to now, put back afterwards."""

    class Touch:
        def __enter__(self):
            self.st = os.stat(path)
            os.utime(path, None)

        def __exit__(self, *exc):
            os.utime(path, ns=(self.st.st_atime_ns, self.st.st_mtime_ns))

    return Touch()


def rebuild(build, path, jobs, cache=True):
    """Really rebuild after a touch: the steps Ninja ran (by kind), CPU and wall seconds.

    Ninja prints one `[k/N]` line per step it runs and none for a step a class-code
    step's unchanged outputs spared, so the lines are the steps that really ran."""
    env = dict(os.environ, NINJA_STATUS="[%f/%t] ")
    if not cache:
        env["CCACHE_DISABLE"] = "1"
    os.utime(path, None)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    out = subprocess.run(["ninja", "-C", build, "-f", MANIFEST, "-j", str(jobs)], check=True,
                         capture_output=True, text=True, env=env).stdout
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return step_kinds(build, out), cpu, wall


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--top", type=int, default=10)
    ap.add_argument("--dry", action="store_true", help="only the dry run: build nothing")
    ap.add_argument("--cpu", action="store_true", help="rebuild with the compiler cache off and time it")
    ap.add_argument("--jobs", type=int, default=3, help="parallel jobs of the real rebuild")
    ap.add_argument("--by-target", action="store_true", help="the steps that reran, by target")
    ap.add_argument("--goal", type=float, default=25.0, help="percent of the steps")
    ap.add_argument("--without", action="append", default=[], metavar="FOLDER",
                    help="leave a folder's targets out (benchmarks: the build without them)")
    ap.add_argument("headers", nargs="*")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    write_manifest(build, args.without)

    if dry_run_steps(build)["compile"] or dry_run_steps(build)["link"]:
        sys.exit("the build is not up to date: build it first (cmake --build %s)" % build)
    total = total_steps(build, args.without)
    counts, sources = include_counts(build)
    graph = IncludeGraph()
    headers = list(args.headers)
    if not headers:
        headers = list(NAMED)
        for h, _ in counts.most_common():
            if len([x for x in headers if x not in NAMED]) >= args.top:
                break
            if h not in headers:
                headers.append(h)

    print("load:", subprocess.run(["uptime"], capture_output=True, text=True).stdout.strip())
    print("total steps of a clean build: %d%s" % (total, "".join(" (without %s)" % w for w in args.without)))
    print("source files compiled: %d" % len(sources))
    head = "%-36s %8s %7s %13s %6s %13s %6s %5s %16s %6s" % (
        "header", "included", "reach", "dry", "%", "real", "%", "goal", "compile/moc/link", "files")
    if args.cpu:
        head += " %9s %8s" % ("cpu s", "wall s")
    print(head)
    for h in headers:
        path = h if os.path.isabs(h) else os.path.join(ROOT, h)
        rel = os.path.relpath(path, ROOT)
        with touched(path):
            dry = dry_run_steps(build)
        steps = lambda k: k["compile"] + k["moc"] + k["link"]
        reach = sum(1 for src in sources if rel in graph.reaches(src))
        row = "%-36s %8d %7d %6d/%-6d %6.1f" % (
            rel, counts.get(rel, 0), reach, steps(dry), total, 100.0 * steps(dry) / total)
        kinds = dry
        if args.dry:
            row += " %13s %6s" % ("-", "-")
        else:
            kinds, cpu, wall = rebuild(build, path, args.jobs, cache=not args.cpu)
            row += " %6d/%-6d %6.1f" % (steps(kinds), total, 100.0 * steps(kinds) / total)
        pct = 100.0 * steps(kinds) / total
        row += " %5s %16s %6d" % ("met" if pct <= args.goal else "NOT",
                                   "%d/%d/%d" % (kinds["compile"], kinds["moc"], kinds["link"]), kinds["files"])
        if args.cpu and not args.dry:
            row += " %9.1f %8.1f" % (cpu, wall)
        print(row, flush=True)
        if args.by_target:
            for t, k in sorted(kinds.targets.items()):
                print("    %-34s %16s %6d" % (t, "%d/%d/%d" % (k["compile"], k["moc"], k["link"]), k["files"]))


if __name__ == "__main__":
    main()
