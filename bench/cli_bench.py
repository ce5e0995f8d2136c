#!/usr/bin/python3
"""Times `brantel-cli convert` against `cp` of the same files (the I/O floor) and against
a straightforward Pillow conversion (pil_convert.py), on corpora made by the repository's
own generator in /dev/shm, and prints the median times and their ratios. Then the peak
memory of the largest run, the tool's start-up time, and (with --strace) the system calls
per file of the 64 x 64 run. Everything made in /dev/shm is removed at the end.

  /usr/bin/python3 bench/cli_bench.py [--cli PATH] [--runs N] [--strace]

Needs hyperfine, /usr/bin/time and Debian's python3-pil (/usr/bin/python3 has it).
"""
import argparse
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PYTHON = "/usr/bin/python3"

# name: (count, width, height, aim against cp, aim against Pillow)
CORPORA = {
    "640x480": (2000, 640, 480, "<= 1.3x cp", ">= 1.8x faster"),
    "4096x4096": (20, 4096, 4096, "<= 1.5x cp", ">= 1.8x faster"),
    "64x64": (20000, 64, 64, "faster than cp", ">= 5x faster"),
}


def run(command, **kwargs):
    return subprocess.run(command, check=True, text=True, **kwargs)


def make_corpus(work, name, count, width, height):
    folder = os.path.join(work, name)
    run([PYTHON, os.path.join(TOP, "scripts", "vantor_gen.py"), "corpus", folder,
         str(count), str(width), str(height)])
    return folder


def time_commands(work, corpus, commands, runs):
    """Median seconds of each command, run in the corpus folder into an empty folder."""
    out = os.path.join(work, "out")
    export = os.path.join(work, "times.json")
    run(["hyperfine", "--style", "basic", "--warmup", "1", "--runs", str(runs),
         "--prepare", f"rm -rf {shlex.quote(out)} && mkdir {shlex.quote(out)}",
         "--export-json", export]
        + [f"cd {shlex.quote(corpus)} && {command}" for command in commands.values()],
        stdout=subprocess.DEVNULL)
    with open(export) as f:
        results = json.load(f)["results"]
    return {name: result["median"] for name, result in zip(commands, results)}


def peak_memory_kb(command, cwd):
    result = subprocess.run(["/usr/bin/time", "-v"] + command, cwd=cwd, text=True,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", result.stderr)[1])


def startup_ms(cli, work, palette):
    """One 64 x 64 picture: what a script pays for every call of the tool."""
    single = os.path.join(work, "single")
    run([PYTHON, os.path.join(TOP, "scripts", "vantor_gen.py"), "corpus", single, "1", "64",
         "64"])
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
    run(["strace", "-c", "-f", "-o", summary, cli, "convert", "--quiet", "-o", out, "--palette",
         palette] + files, cwd=corpus)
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
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--strace", action="store_true")
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)
    pil = os.path.join(TOP, "bench", "pil_convert.py")

    work = tempfile.mkdtemp(prefix="brantel-bench-", dir="/dev/shm")
    try:
        palette = os.path.join(TOP, "data", "palettes", "base.pal")
        print(f"brantel-cli: {cli}\nruns per command: {args.runs} (median shown)\n")
        print(f"{'corpus':<22}{'cp':>9}{'brantel-cli':>13}{'Pillow':>10}"
              f"{'cli/cp':>9}{'Pillow/cli':>12}   aims")
        for name, (count, width, height, aim_cp, aim_pil) in CORPORA.items():
            corpus = make_corpus(work, name, count, width, height)
            out = os.path.join(work, "out")
            times = time_commands(work, corpus, {
                "cp": f"cp -t {out} -- *.bmp",
                "cli": f"{cli} convert --quiet -o {out} --palette {palette} *.bmp",
                "pil": f"{PYTHON} {pil} {out} {palette} *.bmp",
            }, args.runs)
            label = f"{count} x {name}"
            print(f"{label:<22}{times['cp']:>8.3f}s{times['cli']:>12.3f}s{times['pil']:>9.3f}s"
                  f"{times['cli'] / times['cp']:>8.2f}x{times['pil'] / times['cli']:>11.2f}x"
                  f"   {aim_cp}, {aim_pil}")
            if name == "4096x4096":
                kb = peak_memory_kb([cli, "convert", "--quiet", "-o", out, "--palette", palette]
                                    + sorted(os.listdir(corpus)), corpus)
                largest = max(os.path.getsize(os.path.join(corpus, f)) for f in os.listdir(corpus))
                memory = (f"peak memory converting {label}: {kb / 1024:.1f} MiB "
                          f"(largest picture {largest / 2**20:.1f} MiB)")
            if name == "64x64" and args.strace:
                calls = syscalls_per_file(cli, work, corpus, palette, count)
            shutil.rmtree(corpus)
        print("\n" + memory)
        convert_ms, help_ms = startup_ms(cli, work, palette)
        print(f"start-up: convert of one 64 x 64 picture {convert_ms:.1f} ms, --help {help_ms:.1f} ms")
        if args.strace:
            print(f"\nsystem calls per file, 64 x 64 run (strace -c -f, those made once a file or more):")
            for syscall, per_file in calls:
                print(f"  {syscall:<12}{per_file:.2f}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
