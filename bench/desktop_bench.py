#!/usr/bin/python3
"""Runs desktop_bench (the conversion dialog's batch against `brantel-cli convert -j 1`, and
the preview of a 4096 x 4096 picture from the click to the drawn preview) in the real
program windows on a virtual X server with the openbox window manager. The corpora are made
by the repository's own generator in /dev/shm and removed at the end; the program's settings
go to a fresh folder, so that it starts with its defaults but for the default palette: the
one of the repository's data folder.

  /usr/bin/python3 bench/desktop_bench.py [--build FOLDER] [--runs N] [--shot PNG]

--shot saves the screen after the last preview.

Needs Xvfb and openbox.
"""
import argparse
import os
import shlex
import subprocess
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def generate(folder, count, width, height):
    subprocess.run(["/usr/bin/python3", os.path.join(TOP, "scripts", "vantor_gen.py"), "corpus",
                    folder, str(count), str(width), str(height)],
                   check=True, stdout=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(TOP, "build"))
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--shot")
    args = parser.parse_args()
    bench = os.path.join(args.build, "bench", "desktop_bench")
    cli = os.path.join(args.build, "program", "brantel-cli")
    with tempfile.TemporaryDirectory(prefix="desktop-bench-", dir="/dev/shm") as work:
        small = os.path.join(work, "small")
        large = os.path.join(work, "large")
        generate(small, 2000, 64, 64)
        generate(large, 2, 4096, 4096)
        config = os.path.join(work, "config")
        os.makedirs(os.path.join(config, "Brantel"))
        with open(os.path.join(config, "Brantel", "Brantel.conf"), "w") as settings:
            settings.write(f"[Settings]\nPalette={os.path.join(TOP, 'data', 'palettes', 'base.pal')}\n")
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=config,
                   QT_QPA_PLATFORM="xcb")
        # The window manager first, then the program once it owns the screen.
        command = [bench, cli, small, large, str(args.runs)]
        if args.shot:
            command.append(os.path.abspath(args.shot))
        helpers = os.path.join(TOP, "tests", "smoke", "desktop_session.sh")
        session = ('fail() { echo "desktop bench: $*" >&2; exit 1; }; '
                   f"source {shlex.quote(helpers)}; start_window_manager; sleep 0.5; "
                   f"{shlex.join(command)}; status=$?; kill $wm; exit $status")
        print(f"{os.cpu_count()} processors, load average "
              f"{' '.join(f'{x:.1f}' for x in os.getloadavg())}, median of {args.runs} runs")
        subprocess.run([os.path.join(TOP, "tests", "support", "virtual_display.sh"),
                        "1920x1080x24", "bash", "-c", session], check=True, env=env)


if __name__ == "__main__":
    main()
