#!/usr/bin/python3
"""brantel-cli convert --format png|bmp, then import: the PNGs are the bitmaps' indices and
palettes as Pillow reads them, and what an image editor may save comes back byte for byte,
true colour too where the palette holds a colour twice.

usage: roundtrip_test.py BRANTEL_CLI DATA_DIR
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

from PIL import Image

# name, width, height, padding after each stored row, bytes after the last row
PADDING_CASES = [
    ("1x1", 1, 1, 0, 0),
    ("3x2", 3, 2, 0, 0),
    ("odd5x3pad1", 5, 3, 1, 0),
    ("7x5pad3", 7, 5, 3, 0),
    ("30x10pad2", 30, 10, 2, 0),
    ("33x7pad5", 33, 7, 5, 0),
    ("3x2half", 3, 2, 0, 1),        # padding 0.5 rounds to 0: one byte that is no pixel
    ("30x10short", 30, 10, 2, -2),  # the last row's padding is missing
    ("17x9tail200", 17, 9, 0, 200),  # padding above 10: only width x height bytes count
    ("1x10beyond", 1, 10, 0, 6),    # padding rounds to 1: the last rows lie past the bytes
]

failures = []


def check(condition, text):
    if not condition:
        failures.append(text)
        print("FAIL:", text)


def palette_file(colours):
    out = b"RIFF" + bytes(20)
    for r, g, b in colours:
        out += bytes([b, g, r, 0])
    return out


DISTINCT = [(i, (i * 3) % 256, 255 - i) for i in range(256)]
GREY = [(i, i, i) for i in range(256)]


def pixel(x, y):
    return (x * 7 + y * 31 + x * y) % 256


def game_picture(width, height, padding, extra, index=5):
    stored = bytearray()
    for y in range(height):
        stored += bytes(pixel(x, y) for x in range(width)) + b"\xee" * padding
    stored = stored[:len(stored) + extra] if extra < 0 else stored + b"\xdd" * extra
    header = (b"VNTR" + b"x" * 16 + struct.pack("<iih", width, height, 8) + b"y" * 10 +
              struct.pack("<i", len(stored)))
    return header + bytes(stored) + b"z" * 20 + struct.pack("<i", index) + b"after"


def run(cli, *args):
    result = subprocess.run([cli, *args], capture_output=True, text=True)
    check(result.returncode == 0, f"{' '.join(args[:3])}: {result.stderr.strip()}")


def png_chunks(path):
    with open(path, "rb") as f:
        data = f.read()
    chunks, pos = {}, 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunks.setdefault(kind.decode(), data[pos + 8:pos + 8 + length])
        pos += 12 + length
    return chunks


def read(path):
    with open(path, "rb") as f:
        return f.read()


def check_png_is_the_bitmap(png, bmp):
    chunks = png_chunks(png)
    ihdr = chunks["IHDR"]
    check(ihdr[8:10] == b"\x08\x03", f"{png}: not an 8-bit palette PNG")
    check(len(chunks.get("PLTE", b"")) == 768, f"{png}: PLTE does not hold 256 entries")
    check("tRNS" not in chunks, f"{png}: has a transparency chunk")
    with Image.open(png) as p, Image.open(bmp) as b:
        check(p.mode == "P", f"{png}: not read as indexed")
        # Pillow reads a bitmap whose colour table is the grey ramp as greyscale.
        bmp_palette = b.getpalette() if b.mode == "P" else [v for i in range(256) for v in (i,) * 3]
        check(b.mode in ("P", "L"), f"{bmp}: neither indexed nor greyscale")
        check(p.getpalette() == bmp_palette, f"{png}: palette differs from the bitmap's")
        check(p.tobytes() == b.tobytes(), f"{png}: indices differ from the bitmap's")


def editor_saves(png, folder):
    """What image editors save from the PNG: each under its own folder, as NAME.png or .bmp."""
    name = os.path.splitext(os.path.basename(png))[0]
    saves = {}
    with Image.open(png) as image:
        image.load()
        # The palette reversed, the indices remapped to keep every pixel's colour.
        saves["reordered"] = image.remap_palette(list(range(255, -1, -1)))
        # Unused entries dropped (an optimising save).
        used = sorted({i for i in image.tobytes()})
        saves["cut down"] = image.remap_palette(used)
        saves["true colour"] = image.convert("RGB")
        saves["true colour with alpha"] = image.convert("RGBA")
    paths = {}
    for kind, edited in saves.items():
        for ext in ("png", "bmp"):
            if ext == "bmp" and edited.mode == "RGBA":
                continue
            sub = os.path.join(folder, f"{kind} {ext}".replace(" ", "_"))
            os.makedirs(sub, exist_ok=True)
            path = os.path.join(sub, f"{name}.{ext}")
            edited.save(path, optimize=(kind == "cut down")) if ext == "png" else edited.save(path)
            paths.setdefault(f"{kind} {ext}", []).append(path)
    return paths


def round_trip(cli, originals, palette_args, work):
    pictures = sorted(os.listdir(originals))
    for fmt in ("bmp", "png"):
        os.makedirs(os.path.join(work, fmt))
        run(cli, "convert", "--quiet", "--format", fmt, "-o", os.path.join(work, fmt),
            *palette_args, *[os.path.join(originals, p) for p in pictures])
    for picture in pictures:
        name = os.path.splitext(picture)[0]
        check_png_is_the_bitmap(os.path.join(work, "png", name + ".png"),
                                os.path.join(work, "bmp", picture))

    def import_and_compare(edited_files, label):
        out = tempfile.mkdtemp(dir=work)
        run(cli, "import", "--originals", originals, "-o", out, *palette_args, *edited_files)
        for edited in edited_files:
            name = os.path.splitext(os.path.basename(edited))[0] + ".bmp"
            back = os.path.join(out, name)
            if not os.path.exists(back):
                check(False, f"{label} {edited}: nothing written")
            else:
                check(read(back) == read(os.path.join(originals, name)),
                      f"{label} {edited}: not the original byte for byte")

    pngs = [os.path.join(work, "png", os.path.splitext(p)[0] + ".png") for p in pictures]
    import_and_compare([os.path.join(work, "bmp", p) for p in pictures], "unchanged bitmap")
    import_and_compare(pngs, "unchanged PNG")
    saves = {}
    for png in pngs:
        for kind, paths in editor_saves(png, os.path.join(work, "edited")).items():
            saves.setdefault(kind, []).extend(paths)
    # Also true-colour saves of pictures that use two entries of one colour.
    for kind, paths in saves.items():
        import_and_compare(paths, kind)


def an_edit_changes_only_its_pixel(cli, work):
    """One pixel painted in another palette colour: only its byte of the original changes."""
    originals = os.path.join(work, "edit_originals")
    os.makedirs(originals)
    original = game_picture(7, 5, 3, 0)
    with open(os.path.join(originals, "pic.bmp"), "wb") as f:
        f.write(original)
    with open(os.path.join(work, "edit.pal"), "wb") as f:
        f.write(palette_file(DISTINCT))
    png_dir, out = os.path.join(work, "edit_png"), os.path.join(work, "edit_out")
    os.makedirs(png_dir)
    os.makedirs(out)
    palette = ["--palette", os.path.join(work, "edit.pal")]
    run(cli, "convert", "--quiet", "--format", "png", "-o", png_dir, *palette,
        os.path.join(originals, "pic.bmp"))
    edited = os.path.join(work, "edit_png", "pic.png")
    with Image.open(edited) as image:
        rgb = image.convert("RGB")
    rgb.putpixel((4, 2), DISTINCT[201])
    rgb.save(edited)
    run(cli, "import", "--originals", originals, "-o", out, *palette, edited)
    expected = bytearray(original)
    expected[44 + (7 + 3) * 2 + 4] = 201
    check(read(os.path.join(out, "pic.bmp")) == bytes(expected),
          "a one-pixel edit changed other bytes than its own")


def two_names_for_one_png(cli, work):
    """a.bmp and a.BMP of one folder both name a.png: the second is not converted over it."""
    folder, out = os.path.join(work, "cases"), os.path.join(work, "cases_out")
    os.makedirs(folder)
    os.makedirs(out)
    for name, width in (("a.bmp", 3), ("a.BMP", 5)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(game_picture(width, 2, 0, 0))
    result = subprocess.run([cli, "convert", "--quiet", "--format", "png", "-o", out, "--palette",
                             os.path.join(work, "distinct.pal"), os.path.join(folder, "a.bmp"),
                             os.path.join(folder, "a.BMP")], capture_output=True, text=True)
    check(result.returncode == 1, "a second picture for one PNG name was not refused")
    check(result.stderr.count("already goes to") == 1, f"unexpected messages: {result.stderr}")
    with Image.open(os.path.join(out, "a.png")) as image:
        check(image.size == (3, 2), "the PNG is not the first picture's")


def main(cli, data):
    with tempfile.TemporaryDirectory() as work:
        samples = os.path.join(work, "samples")
        os.makedirs(samples)
        for name, width, height, padding, extra in PADDING_CASES:
            with open(os.path.join(samples, name + ".bmp"), "wb") as f:
                f.write(game_picture(width, height, padding, extra))
        grey = os.path.join(work, "grey")
        os.makedirs(grey)
        with open(os.path.join(grey, "ramp.bmp"), "wb") as f:
            f.write(game_picture(16, 16, 0, 0))
        for name, colours in (("distinct.pal", DISTINCT), ("grey.pal", GREY)):
            with open(os.path.join(work, name), "wb") as f:
                f.write(palette_file(colours))

        round_trip(cli, samples, ["--palette", os.path.join(work, "distinct.pal")],
                   os.path.join(work, "samples_out"))
        # Qt would write a grey-ramp table as a greyscale PNG without a palette.
        round_trip(cli, grey, ["--palette", os.path.join(work, "grey.pal")],
                   os.path.join(work, "grey_out"))
        palettes = os.path.join(data, "palettes")
        round_trip(cli, os.path.join(data, "pictures"),
                   ["--palette-dir", palettes, "--search-subfolders", "--on-several", "first",
                    "--palette", os.path.join(palettes, "base.pal")],
                   os.path.join(work, "demo_out"))
        an_edit_changes_only_its_pixel(cli, work)
        two_names_for_one_png(cli, work)
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
