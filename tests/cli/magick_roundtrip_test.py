#!/usr/bin/python3
"""brantel-cli convert, the results re-saved unchanged by ImageMagick (a PNG with the palette
rewritten, its default bitmap: run-length encoded with a 124-byte header, and true colour as
PNG and bitmap), then import: every picture comes back byte for byte, also where the palette
holds a colour twice (base.pal: entry 216 = entry 0, 255 = 215) and the picture uses both.

usage: magick_roundtrip_test.py BRANTEL_CLI DATA_DIR
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

CONVERT = "/usr/bin/convert"  # ImageMagick's, from the Debian package

failures = []


def check(condition, text):
    if not condition:
        failures.append(text)
        print("FAIL:", text)


def game_picture(width, height, padding, pixel, index=0):
    stored = bytearray()
    for y in range(height):
        stored += bytes(pixel(x, y) for x in range(width)) + b"\xee" * padding
    header = (b"VNTR" + b"x" * 16 + struct.pack("<iih", width, height, 8) + b"y" * 10 +
              struct.pack("<i", len(stored)))
    return header + bytes(stored) + b"z" * 20 + struct.pack("<i", index) + b"after"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def run(args):
    result = subprocess.run(args, capture_output=True, text=True)
    check(result.returncode == 0, f"{' '.join(args[:4])}: {result.stderr.strip()}")


def bitmap_layout(path):
    """Information header size, bits per pixel and compression of a bitmap file."""
    data = read(path)
    size, = struct.unpack("<I", data[14:18])
    bits, compression = struct.unpack("<HI", data[28:34])
    return size, bits, compression


# What ImageMagick writes from the converted PNG, by the name of the kind of save.
SAVES = {
    "png": lambda src, dst: [CONVERT, src, dst + ".png"],
    "rle8 bmp": lambda src, dst: [CONVERT, src, dst + ".bmp"],
    "true colour png": lambda src, dst: [CONVERT, src, "PNG24:" + dst + ".png"],
    "true colour bmp": lambda src, dst: [CONVERT, src, "-type", "TrueColor", dst + ".bmp"],
}


def main(cli, data):
    palette = os.path.join(data, "palettes", "base.pal")
    with tempfile.TemporaryDirectory() as work:
        originals = os.path.join(work, "originals")
        shutil.copytree(os.path.join(data, "pictures"), originals)
        with open(os.path.join(originals, "every-index.bmp"), "wb") as f:
            f.write(game_picture(16, 16, 0, lambda x, y: y * 16 + x))
        with open(os.path.join(originals, "padded.bmp"), "wb") as f:
            f.write(game_picture(7, 5, 3, lambda x, y: (0, 216, 215, 255)[(x + y) % 4]))
        pictures = sorted(os.listdir(originals))
        pngs = os.path.join(work, "converted")
        os.makedirs(pngs)
        run([cli, "convert", "--quiet", "--format", "png", "-o", pngs, "--palette", palette,
             *[os.path.join(originals, p) for p in pictures]])

        for kind, command in SAVES.items():
            edited = os.path.join(work, "saved_" + kind.replace(" ", "_"))
            out = edited + "_out"
            os.makedirs(edited)
            os.makedirs(out)
            for picture in pictures:
                name = os.path.splitext(picture)[0]
                run(command(os.path.join(pngs, name + ".png"), os.path.join(edited, name)))
            files = sorted(os.path.join(edited, f) for f in os.listdir(edited))
            if kind.endswith("bmp"):
                layout = bitmap_layout(files[0])
                wanted = (124, 8, 1) if kind == "rle8 bmp" else (124, 24, 0)
                check(layout == wanted, f"{kind}: ImageMagick wrote {layout}, not {wanted}")
            run([cli, "import", "--originals", originals, "-o", out, "--palette", palette,
                 *files])
            for picture in pictures:
                back = os.path.join(out, picture)
                check(os.path.exists(back) and read(back) == read(os.path.join(originals, picture)),
                      f"{kind} {picture}: not the original byte for byte")
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
