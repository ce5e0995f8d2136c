#!/usr/bin/python3
"""The same conversion done the straightforward way with Pillow, for cli_bench.py:
every game picture in the palette's colours, as an 8-bit bitmap of the same name.

  pil_convert.py OUTDIR PALETTE FILE...
"""
import os
import struct
import sys

from PIL import Image


def rgb_palette(path):
    """Palette files store blue, green, red, flags after a 24-byte header."""
    with open(path, "rb") as f:
        entries = f.read()[24:24 + 1024]
    return bytes(b for i in range(0, 1024, 4) for b in (entries[i + 2], entries[i + 1], entries[i]))


def convert(source, target, palette):
    with open(source, "rb") as f:
        data = f.read()
    if data[:2] not in (b"VN", b"vn"):
        raise ValueError(f"{source}: not a game picture")
    width, height = struct.unpack_from("<ii", data, 20)
    (stored,) = struct.unpack_from("<i", data, 40)
    padding = 0 if width * height == stored else round(stored / height - width)
    stride = width + (padding if padding <= 10 else 0)
    pixels = memoryview(data)[44:44 + stored]
    image = Image.frombuffer("P", (width, height), pixels, "raw", "P", stride, 1)
    image.putpalette(palette)
    image.save(target, "BMP")


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    out_dir, palette_path, files = argv[0], argv[1], argv[2:]
    palette = rgb_palette(palette_path)
    for source in files:
        convert(source, os.path.join(out_dir, os.path.basename(source)), palette)


if __name__ == "__main__":
    main(sys.argv[1:])
