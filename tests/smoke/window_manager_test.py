#!/usr/bin/env python3
"""The real program under a window manager (openbox) on a virtual display, checked by what
the window manager reports and by screenshots:

- every window's frame lies within the screen's work area, the palette window beside the
  main window, and the tool windows offer no minimise or maximise;
- after minimise and restore the three windows are shown and normal, and stay so;
- the preview of a picture of 64 rows shows all 64 rows, pixel for pixel;
- the preview of a 4096 x 4096 picture fits the screen;
- typing the destination's path into the source box gives no message until it is complete;
- Alt+F opens the File menu while "View File Info" is enabled;
- the palette choice dialog offers no minimise either, and Enter takes its OK;
- the conversion dialog offers no minimise at its first showing or any later one.

  window_manager_test.py PROGRAM SCREENSHOT_FOLDER

Every wait is bounded; screenshots go to SCREENSHOT_FOLDER/issue8-*.png.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts"))
import vantor_gen  # noqa: E402

SCREEN = (1280, 800)
WAIT = 30  # seconds for anything the program or the window manager does
BORDER = 2  # the preview's picture box draws a border of its own round the picture


class Failure(Exception):
    pass


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=WAIT).stdout


def wait_until(what, check, timeout=WAIT):
    """Polls check() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.1)


def colour(index):
    """Entry `index` of the test palette: every entry a colour of its own."""
    return (index, (index * 37) % 256, 255 - index)


def row_pixel(x, y):
    """The 64-row picture: each row its own colours, so a missing row shows."""
    return (y * 3 + x // 16) % 256


class Window:
    def __init__(self, wid):
        self.id = wid

    def prop(self, name):
        return run("xprop", "-id", self.id, name)

    def atoms(self, name):
        value = self.prop(name)
        return set(re.findall(r"_[A-Z_]+", value.split("=", 1)[1])) if "=" in value else set()

    def mapped(self):
        return "IsViewable" in run("xwininfo", "-id", self.id)

    def iconic(self):
        return "Iconic" in self.prop("WM_STATE")

    def normal(self):
        return (self.mapped() and "Normal" in self.prop("WM_STATE")
                and "_NET_WM_STATE_HIDDEN" not in self.atoms("_NET_WM_STATE"))

    def inside(self):
        """(x, y, width, height) of what the program draws, on the screen."""
        info = run("xwininfo", "-id", self.id)
        x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
        size = re.search(r"Geometry: (\d+)x(\d+)", run("xdotool", "getwindowgeometry", self.id))
        return x, y, int(size.group(1)), int(size.group(2))

    def frame(self):
        """(left, top, right, bottom) of the window with the window manager's frame."""
        extents = re.findall(r"\d+", self.prop("_NET_FRAME_EXTENTS").split("=", 1)[-1])
        left, right, top, bottom = (int(e) for e in extents) if len(extents) == 4 else (0,) * 4
        x, y, w, h = self.inside()
        return x - left, y - top, x + w + right, y + h + bottom


class Program:
    """One run of the program with a home of its own and the settings given, on the test's
    folders; stopped, if it still runs, when the `with` block ends."""

    def __init__(self, program, folders, home, **settings):
        settings = dict(dict(Source=folders["pictures"], Dest=folders["out"],
                             PalDir=folders["palettes"], Palette=folders["palette"]),
                        **settings)
        home = folders[home]
        config = os.path.join(home, ".config", "Brantel")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "Brantel.conf"), "w") as f:
            f.write("[Settings]\n" + "".join(f"{k}={v}\n" for k, v in settings.items()))
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([program], env=env)

    def window(self, title):
        """The shown top-level window of this title, once the window manager has framed it."""
        def find():
            for line in run("wmctrl", "-lp").splitlines():
                fields = line.split(None, 4)
                if (len(fields) == 5 and fields[4] == title
                        and fields[2] == str(self.process.pid)):
                    window = Window(fields[0])
                    if window.mapped() and window.prop("_NET_FRAME_EXTENTS").count(",") == 3:
                        return window
            return None
        return wait_until(f'the window "{title}"', find)

    def windows_named(self, title):
        return [line for line in run("wmctrl", "-lp").splitlines()
                if line.split(None, 4)[-1] == title and line.split()[2] == str(self.process.pid)]

    def key(self, window, *keys):
        run("xdotool", "windowactivate", "--sync", window.id)
        run("xdotool", "key", "--clearmodifiers", *keys)

    def exit_by_menu(self, main):
        """File > Exit by its access keys."""
        self.key(main, "alt+f")
        wait_until("the File menu", popup_shown)
        run("xdotool", "key", "e")
        try:
            self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("still running after Alt+F, E")
        if self.process.returncode != 0:
            raise Failure(f"the program ended with status {self.process.returncode}")

    def preview_first_picture(self, main):
        """By the keyboard: the list is the fifth in the tab order."""
        self.key(main, "Tab", "Tab", "Tab", "Tab", "Down", "Up", "ctrl+o")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def popup_shown():
    """An override-redirect window (a menu) is mapped."""
    tree = run("xwininfo", "-root", "-children")
    for wid in re.findall(r"^\s+(0x[0-9a-f]+)", tree, re.M):
        attributes = run("xwininfo", "-id", wid)
        if "Override Redirect State: yes" in attributes and "IsViewable" in attributes:
            return True
    return False


def screenshot(path):
    run("import", "-window", "root", path)
    return Image.open(path).convert("RGB")


def work_area():
    values = [int(v) for v in re.findall(r"\d+", run("xprop", "-root", "_NET_WORKAREA")
                                         .split("=", 1)[-1])][:4]
    x, y, w, h = values
    return x, y, x + w, y + h


def check_no_minimise(window, name):
    offered = window.atoms("_NET_WM_ALLOWED_ACTIONS")
    for action in ("_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ"):
        if action in offered:
            raise Failure(f"{name} offers {action}")


def check_within(area, window, name):
    left, top, right, bottom = window.frame()
    if left < area[0] or top < area[1] or right > area[2] or bottom > area[3]:
        raise Failure(f"the frame of {name} ({left}, {top}, {right}, {bottom}) is not within "
                      f"the work area {area}")


def check_typing(program, folders):
    """The destination's path typed into the source box warns only once it is complete."""
    with Program(program, folders, "home-typing", Dest=folders["pictures"], ShowPal="False",
                 ShowPrev="False", AutoPal="False") as app:
        warning = app.window("Warning!")  # both boxes hold the folder: the one start-up warning
        app.key(warning, "Return")
        wait_until("the start-up warning to close", lambda: not app.windows_named("Warning!"))
        main = app.window("Brantel")
        app.key(main, "ctrl+a", "BackSpace")
        target = folders["pictures"]
        run("xdotool", "type", "--delay", "20", target[:-1])
        time.sleep(1)
        if app.windows_named("Warning!"):
            raise Failure("a warning came up before the path was complete")
        run("xdotool", "type", target[-1])
        app.key(app.window("Warning!"), "Return")
        wait_until("the warning to close", lambda: not app.windows_named("Warning!"))
        app.exit_by_menu(main)


def check_palette_choice(program, folders, shots):
    """Two palettes match the picture: the choice dialog offers no minimise, Enter takes OK."""
    with Program(program, folders, "home-choice", AutoPal="True", Search="True") as app:
        main = app.window("Brantel")
        app.preview_first_picture(main)
        dialog = app.window("Palette Selection")
        time.sleep(0.5)
        screenshot(os.path.join(shots, "issue8-palette-choice.png"))
        check_no_minimise(dialog, "the palette choice dialog")
        # On a loaded machine the first keys can reach the dialog before it has the focus:
        # they are sent again (Down stays on the last of the two entries), and a dialog that
        # Enter never closes still fails.
        for attempt in range(3):
            app.key(dialog, "Down", "Return")
            try:
                wait_until("Enter to close the palette choice dialog",
                           lambda: not app.windows_named("Palette Selection"), timeout=10)
                break
            except Failure:
                if attempt == 2:
                    raise
        app.window("Palette (1.pal)")
        app.exit_by_menu(main)


def check_desktop(program, folders, shots):
    with Program(program, folders, "home", ShowPal="True", ShowPrev="True", AutoPrev="False",
                 AutoPal="False", ResizeFit="True", Search="False") as app:
        main = app.window("Brantel")
        palette = app.window("Palette (test.pal)")
        preview = app.window("Preview - 1x")  # the zoom after the name
        tools = {"the palette window": palette, "the preview window": preview}
        area = work_area()
        wait_until("the main window to be the active one at start", lambda: int(
            run("xprop", "-root", "_NET_ACTIVE_WINDOW").split("#")[-1].split(",")[0], 16)
            == int(main.id, 16))
        time.sleep(1)  # let the windows settle where the program puts them
        screenshot(os.path.join(shots, "issue8-first-start.png"))

        for name, window in dict(tools, **{"the main window": main}).items():
            check_within(area, window, name)
        (pal_left, _, pal_right, _), (main_left, _, main_right, _) = palette.frame(), main.frame()
        if pal_right > main_left and pal_left < main_right:
            raise Failure("the palette window is not beside the main window")
        for name, window in tools.items():
            check_no_minimise(window, name)
        run("xdotool", "windowactivate", "--sync", main.id)
        stacking = [int(wid, 16) for wid in re.findall(
            r"0x[0-9a-f]+", run("xprop", "-root", "_NET_CLIENT_LIST_STACKING"))]
        for name, window in tools.items():
            if stacking.index(int(window.id, 16)) < stacking.index(int(main.id, 16)):
                raise Failure(f"the active main window covers {name}")

        # Minimise and restore: all three shown and normal, and they stay so.
        run("xdotool", "windowminimize", main.id)
        wait_until("the main window to be minimised",
                   lambda: main.iconic() and not palette.mapped() and not preview.mapped())
        run("wmctrl", "-i", "-a", main.id)
        everything_normal = lambda: all(w.normal() for w in (main, palette, preview))  # noqa
        wait_until("the three windows to be shown and normal", everything_normal)
        time.sleep(1.5)
        if not everything_normal():
            raise Failure("the windows did not stay shown and normal after restoring")

        # The 64-row picture, first in the list.
        app.preview_first_picture(main)
        width, height = 48, 64

        def shows_every_row():
            x, y, w, h = preview.inside()
            if w < width + 2 * BORDER or h < height + 2 * BORDER:
                return False
            shot = screenshot(os.path.join(shots, "issue8-preview-fit.png"))
            return all(shot.getpixel((x + BORDER + px, y + BORDER + py))
                       == colour(row_pixel(px, py))
                       for py in range(height) for px in range(width))
        wait_until("the preview to show all 64 rows of the picture", shows_every_row)
        check_within(area, preview, "the fitted preview window")

        # The 4096 x 4096 picture, next in the list: the preview takes the free screen
        # beside the main window and does not cover it.
        app.key(main, "Down", "ctrl+o")
        wait_until("the preview to grow for the large picture",
                   lambda: preview.inside()[3] > 600)
        time.sleep(1)
        check_within(area, preview, "the preview of a 4096 x 4096 picture")
        check_within(area, main, "the main window")
        (pre_left, pre_top, pre_right, pre_bottom) = preview.frame()
        (main_left, main_top, main_right, main_bottom) = main.frame()
        if (pre_left < main_right and main_left < pre_right and pre_top < main_bottom
                and main_top < pre_bottom):
            raise Failure("the preview of a 4096 x 4096 picture covers the main window")

        # The conversion dialog is kept between runs: each showing is a new window for the
        # window manager, and none may offer a minimise that would hide every window.
        for showing in ("first", "second"):
            app.key(main, "Home", "shift+End", "alt+b")
            dialog = app.window("Convert Bitmap")
            check_no_minimise(dialog, f"the conversion dialog at its {showing} showing")
            app.key(dialog, "Escape")
            wait_until("Escape to close the conversion dialog",
                       lambda: not app.windows_named("Convert Bitmap"))

        # View File Info is enabled: Alt+F is still the File menu, and E its Exit.
        app.exit_by_menu(main)


def make_folders(root):
    # Long palette paths fill the boxes and the label; they must not widen the main window.
    deep = "a-folder-of-palettes-with-a-long-name/" * 5
    folders = {name: os.path.join(root, name)
               for name in ("home", "home-typing", "home-choice", "pictures", "out")}
    folders.update(palettes=os.path.join(root, deep, "palettes"),
                   **{"palettes/more": os.path.join(root, deep, "palettes", "more")})
    for folder in folders.values():
        os.makedirs(folder)
    folders["palette"] = os.path.join(folders["palettes"], "test.pal")
    colours = vantor_gen.palette_file([colour(i) + (0,) for i in range(256)])
    for path in (folders["palette"], os.path.join(folders["palettes"], "1.pal"),
                 os.path.join(folders["palettes/more"], "1.pal")):
        vantor_gen.write(path, colours)
    vantor_gen.write(os.path.join(folders["pictures"], "a-rows.bmp"),
                     vantor_gen.vantor_picture(48, 64, 1, pixel=row_pixel))
    vantor_gen.write(os.path.join(folders["pictures"], "b-large.bmp"),
                     vantor_gen.vantor_picture(4096, 4096, 1, pixel=lambda x, y: x))
    return folders


def start_window_manager(root):
    """Openbox, once it manages the screen; started again should it end before that."""
    log_path = os.path.join(root, "openbox.log")
    for _ in range(3):
        with open(log_path, "w") as log:
            window_manager = subprocess.Popen(["openbox"], stdout=log, stderr=log)
        wait_until("the window manager", lambda: window_manager.poll() is not None or "window id"
                   in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        if window_manager.poll() is None:
            return window_manager
    with open(log_path) as log:
        raise Failure("openbox did not start: " + log.read())


def inside_display(program, shots):
    root = tempfile.mkdtemp()
    window_manager = None
    try:
        window_manager = start_window_manager(root)
        folders = make_folders(root)
        check_typing(program, folders)
        check_palette_choice(program, folders, shots)
        check_desktop(program, folders, shots)
    finally:
        if window_manager:
            window_manager.terminate()
            window_manager.wait()
        shutil.rmtree(root, ignore_errors=True)


def on_a_display(program, shots):
    """Runs this script again on a virtual display of its own and returns its status."""
    os.makedirs(shots, exist_ok=True)
    display = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                           "virtual_display.sh")
    env = dict(os.environ, WINDOW_MANAGER_TEST_ON_DISPLAY="1")
    return subprocess.run(["timeout", "240", display, f"{SCREEN[0]}x{SCREEN[1]}x24",
                           sys.executable, os.path.abspath(__file__), program, shots],
                          env=env).returncode


def checked_on_this_display(program, shots):
    try:
        inside_display(program, shots)
    except Failure as failure:
        print(f"window manager test: {failure}", file=sys.stderr)
        return 1
    print(f"window manager test: screenshots in {shots}")
    return 0


def main(argv):
    program, shots = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    if not os.environ.get("WINDOW_MANAGER_TEST_ON_DISPLAY"):
        return on_a_display(program, shots)
    return checked_on_this_display(program, shots)

if __name__ == "__main__":
    sys.exit(main(sys.argv))
