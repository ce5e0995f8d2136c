#!/usr/bin/python3
"""Times `brantel-cli import` on 2,000 pictures of 640 x 480 next to `convert` of the same
pictures, in one run: conversion to bitmaps and to PNGs, then the import of those bitmaps and
PNGs unchanged, of true-colour PNGs (each pixel found by its colour), and of the PNGs with
originals named in upper case (as copied from the game: PIC00000.BMP for pic00000.png, each
found in a listing of the originals' folder); each with one worker and with its default of
one worker a processor. The corpus is made by the repository's generator
in /dev/shm and removed at the end.

  /usr/bin/python3 bench/import_bench.py [--cli PATH] [--runs N] [--count N]

Needs hyperfine and Debian's python3-pil (/usr/bin/python3 has it).
"""
import argparse
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PYTHON = "/usr/bin/python3"


def run(command, **kwargs):
    return subprocess.run(command, check=True, text=True, **kwargs)


def median_seconds(work, commands, runs):
    out = os.path.join(work, "out")
    export = os.path.join(work, "times.json")
    run(["hyperfine", "--style", "basic", "--warmup", "1", "--runs", str(runs),
         "--prepare", f"rm -rf {shlex.quote(out)} && mkdir {shlex.quote(out)}",
         "--export-json", export] + [f"cd {shlex.quote(work)} && {c}" for c in commands.values()],
        stdout=subprocess.DEVNULL)
    with open(export) as f:
        return {name: r["median"] for name, r in zip(commands, json.load(f)["results"])}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default=os.path.join(TOP, "build", "program", "brantel-cli"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--count", type=int, default=2000)
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)
    palette = os.path.join(TOP, "data", "palettes", "base.pal")

    work = tempfile.mkdtemp(prefix="brantel-import-bench-", dir="/dev/shm")
    try:
        os.chdir(work)
        run([PYTHON, os.path.join(TOP, "scripts", "vantor_gen.py"), "corpus", "originals",
             str(args.count), "640", "480"])
        # The edited files the imports read: the tool's own output, and a true-colour save.
        for fmt in ("bmp", "png"):
            os.makedirs(fmt)
            run([cli, "convert", "--quiet", "--format", fmt, "-o", fmt, "--palette", palette]
                + [os.path.join("originals", f) for f in sorted(os.listdir("originals"))])
        os.makedirs("rgb")
        with Image.open(os.path.join("png", "pic00000.png")) as image:
            image.convert("RGB").save(os.path.join("rgb", "pic00000.png"))
        for i in range(1, args.count):
            shutil.copyfile(os.path.join("rgb", "pic00000.png"), os.path.join("rgb", f"pic{i:05d}.png"))
        # The same originals under the game's upper-case names, as links.
        os.makedirs("upper")
        for name in os.listdir("originals"):
            os.link(os.path.join("originals", name), os.path.join("upper", name.upper()))

        def imported(originals):
            return f"{cli} import --originals {originals} -o out --palette {palette}"
        # Both run a worker a processor by default.
        convert = f"{cli} convert --quiet -o out --palette {palette}"
        commands = {
            "convert to bitmaps": f"{convert} -j 1 originals/*.bmp",
            "convert to PNGs": f"{convert} -j 1 --format png originals/*.bmp",
            "convert to bitmaps, -j": f"{convert} originals/*.bmp",
            "convert to PNGs, -j": f"{convert} --format png originals/*.bmp",
            "import bitmaps": f"{imported('originals')} -j 1 bmp/*.bmp",
            "import PNGs": f"{imported('originals')} -j 1 png/*.png",
            "import true-colour PNGs": f"{imported('originals')} -j 1 rgb/*.png",
            "import PNGs, ORIGINALS.BMP": f"{imported('upper')} -j 1 png/*.png",
            "import bitmaps, -j": f"{imported('originals')} bmp/*.bmp",
            "import PNGs, -j": f"{imported('originals')} png/*.png",
            "import true-colour PNGs, -j": f"{imported('originals')} rgb/*.png",
        }
        times = median_seconds(work, commands, args.runs)
        base = times["convert to bitmaps"]
        print(f"brantel-cli: {cli}\n{args.count} pictures of 640 x 480, median of {args.runs} runs\n")
        print(f"{'command':<28}{'time':>9}{'per picture':>14}{'vs bitmaps -j 1':>18}")
        for name, seconds in times.items():
            print(f"{name:<28}{seconds:>8.3f}s{seconds / args.count * 1000:>11.2f} ms"
                  f"{seconds / base:>17.2f}x")
    finally:
        os.chdir(TOP)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
