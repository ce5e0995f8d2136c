#!/usr/bin/python3
"""Times `brantel-cli convert` with one job and with its default number of jobs against
`cp` of the same files (the I/O floor) and against a straightforward Pillow conversion
(pil_convert.py), both peers also run in parallel by `xargs -P` over chunks of the file
list, on corpora made by the repository's own generator in /dev/shm, among them a tree of
sub-folders. The commands take turns in rounds (see time_commands). Prints one table of
median times, the medians of the ratios the aims speak of (each taken within a round), and
the aims.
Then the peak memory of the largest run, the tool's start-up time, and (with --strace) the
system calls per file of the 64 x 64 run. Everything made in /dev/shm is removed at the end.

  /usr/bin/python3 bench/cli_bench.py [--cli PATH] [--runs N] [--jobs N] [--strace]

Needs hyperfine, /usr/bin/time and Debian's python3-pil (/usr/bin/python3 has it).
"""
import argparse
import json
import os
import re
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PYTHON = "/usr/bin/python3"
TREE_FOLDERS = 50

# name: (pictures as (count, width, height), in a tree, aims)
CORPORA = {
    "20000 x 64x64": ([(20000, 64, 64)], False, "-j1 <= 1.1x cp"),
    "2000 x 640x480": ([(2000, 640, 480)], False,
                       "-j1 <= 1.2x cp; -jN <= 0.5x -j1; Pillow -P >= 1.5x -jN"),
    "50 x 4096x4096": ([(50, 4096, 4096)], False, "-j1 <= 1.4x cp"),
    f"tree of {TREE_FOLDERS} folders": ([(20000, 64, 64), (2000, 640, 480)], True,
                                        "-jN <= 0.5x -j1; Pillow -P >= 1.5x -jN"),
}


def run(command, **kwargs):
    return subprocess.run(command, check=True, text=True, **kwargs)


def generate(folder, count, width, height):
    run([PYTHON, os.path.join(TOP, "scripts", "vantor_gen.py"), "corpus", folder, str(count),
         str(width), str(height)], stdout=subprocess.DEVNULL)


def make_corpus(work, name, pictures, tree):
    """A flat folder, or pictures dealt out over TREE_FOLDERS sub-folders."""
    folder = os.path.join(work, "corpus")
    os.makedirs(folder)
    for number, (count, width, height) in enumerate(pictures):
        made = os.path.join(work, f"made{number}")
        generate(made, count, width, height)
        for i, picture in enumerate(sorted(os.listdir(made))):
            place = os.path.join(folder, f"d{i % TREE_FOLDERS:02d}") if tree else folder
            os.makedirs(place, exist_ok=True)
            os.rename(os.path.join(made, picture), os.path.join(place, f"{width}-{picture}"))
        os.rmdir(made)
    return folder


def commands(cli, pil, palette, out, jobs, tree, count):
    """The commands timed, each run in the corpus folder into an empty folder."""
    chunk = max(1, count // (4 * jobs))
    listing = "find . -name '*.bmp' -print0" if tree else "printf '%s\\0' *.bmp"
    parallel = f"{listing} | xargs -0 -P {jobs} -n {chunk}"
    convert = f"{cli} convert --quiet -o {out} --palette {palette}"
    files = "-r ." if tree else "*.bmp"
    return {
        "cp": f"cp -r . {out}" if tree else f"cp -t {out} -- *.bmp",
        "cp -P": f"{parallel} cp -t {out} --",
        "cli -j1": f"{convert} -j 1 {files}",
        "cli -jN": f"{convert} {files}",
        "Pillow -P": f"{parallel} {PYTHON} {pil} {out} {palette}",
    }


def time_commands(work, corpus, commands, runs):
    """Seconds of each command in each of `runs` rounds, after one round of warm-up. Within a
    round the commands take turns, each into an empty folder, in an order that moves on by one
    every round: on a shared machine the state one command leaves (memory, caches) then
    weighs on each of them alike, and a ratio is taken between runs of the same round."""
    out = os.path.join(work, "out")
    names = list(commands)
    times = {name: [] for name in names}
    for round_number in range(runs + 1):
        shift = round_number % len(names)
        for name in names[shift:] + names[:shift]:
            shutil.rmtree(out, ignore_errors=True)
            os.makedirs(out)
            start = time.perf_counter()
            run(["/bin/sh", "-c", commands[name]], cwd=corpus)
            if round_number > 0:
                times[name].append(time.perf_counter() - start)
    return times


def median_time(times, name):
    return statistics.median(times[name])


def median_ratio(times, name, base):
    """The median over the rounds of the ratio of two commands timed in the same round."""
    return statistics.median(a / b for a, b in zip(times[name], times[base]))


def peak_memory_kb(command, cwd):
    result = subprocess.run(["/usr/bin/time", "-v"] + command, cwd=cwd, text=True,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", result.stderr)[1])


def startup_ms(cli, work, palette):
    """One 64 x 64 picture: what a script pays for every call of the tool."""
    single = os.path.join(work, "single")
    generate(single, 1, 64, 64)
    out = os.path.join(work, "single-out")
    os.makedirs(out)
    export = os.path.join(work, "startup.json")
    run(["hyperfine", "--style", "basic", "-N", "--warmup", "5", "--runs", "50",
         "--export-json", export,
         f"{cli} convert --quiet -o {out} --palette {palette} {single}/pic00000.bmp",
         f"{cli} --help"], stdout=subprocess.DEVNULL)
    with open(export) as f:
        return [r["median"] * 1000 for r in json.load(f)["results"]]


def syscalls_per_file(cli, work, corpus, palette, count):
    out = os.path.join(work, "strace-out")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    summary = os.path.join(work, "strace.txt")
    files = sorted(os.listdir(corpus))
    run(["strace", "-c", "-f", "-o", summary, cli, "convert", "-j", "1", "--quiet", "-o", out,
         "--palette", palette] + files, cwd=corpus)
    rows = []
    with open(summary) as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 5 and fields[0][0].isdigit() and fields[-1] != "total":
                calls = int(fields[3])
                if calls >= count:
                    rows.append((fields[-1], calls / count))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default=os.path.join(TOP, "build", "program", "brantel-cli"))
    parser.add_argument("--runs", type=int, default=7, help="rounds timed")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)),
                        help="processes of the xargs peers (default: the usable processors, "
                             "as brantel-cli's own default)")
    parser.add_argument("--strace", action="store_true")
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)
    pil = os.path.join(TOP, "bench", "pil_convert.py")

    work = tempfile.mkdtemp(prefix="brantel-bench-", dir="/dev/shm")
    try:
        palette = os.path.join(TOP, "data", "palettes", "base.pal")
        print(f"brantel-cli: {cli}\nrounds: {args.runs}, each command once a round (medians "
              f"shown; ratios between runs of the same round); "
              f"N = {args.jobs} (usable processors: {len(os.sched_getaffinity(0))})\n")
        header = (f"{'corpus':<22}{'cp':>8}{'cp -P':>8}{'-j1':>8}{'-jN':>8}{'Pillow -P':>10}"
                  f"{'-j1/cp':>8}{'-jN/-j1':>9}{'Pil/-jN':>9}   aims")
        print(header)
        for name, (pictures, tree, aims) in CORPORA.items():
            corpus = make_corpus(work, name, pictures, tree)
            out = os.path.join(work, "out")
            count = sum(c for c, _, _ in pictures)
            times = time_commands(work, corpus, commands(cli, pil, palette, out, args.jobs,
                                                         tree, count), args.runs)
            print(f"{name:<22}" + "".join(f"{median_time(times, k):>7.3f}s"
                                          for k in ("cp", "cp -P", "cli -j1", "cli -jN"))
                  + f"{median_time(times, 'Pillow -P'):>9.3f}s"
                  f"{median_ratio(times, 'cli -j1', 'cp'):>7.2f}x"
                  f"{median_ratio(times, 'cli -jN', 'cli -j1'):>8.2f}x"
                  f"{median_ratio(times, 'Pillow -P', 'cli -jN'):>8.2f}x   {aims}")
            if "4096" in name:
                files = sorted(os.listdir(corpus))
                kb = peak_memory_kb([cli, "convert", "--quiet", "-o", out, "--palette", palette]
                                    + files, corpus)
                kb_one = peak_memory_kb([cli, "convert", "-j", "1", "--quiet", "-o", out,
                                         "--palette", palette] + files, corpus)
                largest = max(os.path.getsize(os.path.join(corpus, f)) for f in files)
                memory = (f"peak memory converting {name}: {kb / 1024:.1f} MiB with N jobs, "
                          f"{kb_one / 1024:.1f} MiB with one (largest picture "
                          f"{largest / 2**20:.1f} MiB; aim: N x largest + a fixed amount)")
            if name.startswith("20000") and args.strace:
                calls = syscalls_per_file(cli, work, corpus, palette, count)
            shutil.rmtree(corpus)
        print("\n" + memory)
        convert_ms, help_ms = startup_ms(cli, work, palette)
        print(f"start-up: convert of one 64 x 64 picture {convert_ms:.1f} ms, --help {help_ms:.1f} ms")
        if args.strace:
            print(f"\nsystem calls per file, 64 x 64 run with one job (strace -c -f, those made "
                  f"once a file or more):")
            for syscall, per_file in calls:
                print(f"  {syscall:<12}{per_file:.2f}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
