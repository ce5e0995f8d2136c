#!/usr/bin/env python3
"""Makes game-format pictures, palette files and palette lists for demos, tests and
benchmarks. Deterministic: the same arguments always give the same bytes.

  vantor_gen.py demo DATA_DIR                     the demo set shipped in data/
  vantor_gen.py corpus OUT_DIR COUNT WIDTH HEIGHT  COUNT pictures for a benchmark
  vantor_gen.py palettes OUT_DIR FOLDERS          the demo palettes and FOLDERS more sub-folders
  vantor_gen.py seeds OUT_DIR                      seed corpora, one folder per fuzz target
"""
import math
import os
import struct
import sys
import zlib


def vantor_picture(width, height, palette_index, row_padding=0, pixel=None, cut=0):
    """A picture whose pixels are pixel(x, y); each row carries row_padding extra bytes,
    but for the last cut ones of the last row."""
    pixel = pixel or rings(width, height)
    rows = bytearray()
    for y in range(height):
        rows += bytes(pixel(x, y) & 0xFF for x in range(width))
        rows += bytes((0xEE,) * row_padding)  # padding that must not show
    del rows[len(rows) - cut:]
    header = (b"VNTR" + bytes(16) + struct.pack("<iih", width, height, 8) + bytes(10)
              + struct.pack("<i", len(rows)))
    return header + bytes(rows) + bytes(20) + struct.pack("<i", palette_index)


def rings(width, height):
    cx, cy = width / 2, height / 2

    def pixel(x, y):
        return int(math.hypot(x - cx, y - cy) * 4 + x) % 256
    return pixel


def palette_file(colours, header=None):
    """colours: 256 (red, green, blue, flags); stored as blue, green, red, flags."""
    header = header or (b"RIFF" + struct.pack("<I", 1040) + b"PAL data"
                        + struct.pack("<IHH", 1028, 0x0300, 256))
    body = b"".join(bytes((b, g, r, f)) for r, g, b, f in colours)
    return header + body


def ramp(stops):
    """256 colours interpolated between (red, green, blue) stops."""
    colours = []
    for i in range(256):
        t = i / 255 * (len(stops) - 1)
        k = min(int(t), len(stops) - 2)
        f = t - k
        a, b = stops[k], stops[k + 1]
        colours.append(tuple(round(a[c] + (b[c] - a[c]) * f) for c in range(3)) + (0,))
    return colours


def base_colours():
    cube = [(r * 51, g * 51, b * 51, 0) for r in range(6) for g in range(6) for b in range(6)]
    greys = [(v, v, v, 0) for v in (round(i * 255 / 39) for i in range(40))]
    return cube + greys


PALETTES = {
    "base.pal": base_colours(),
    "7.pal": ramp([(20, 0, 0), (200, 40, 0), (255, 180, 40), (255, 255, 220)]),
    "12.pal": ramp([(0, 20, 0), (30, 120, 20), (160, 220, 60), (250, 255, 200)]),
    "night/12.pal": ramp([(0, 0, 30), (20, 40, 140), (90, 180, 230), (230, 245, 255)]),
    "night/3.pal": ramp([(10, 0, 30), (120, 20, 120), (250, 120, 160), (255, 230, 200)]),
}

PICTURES = {
    # name: (width, height, palette index, row padding)
    "ember.bmp": (96, 64, 7, 0),
    "meadow.bmp": (120, 80, 12, 0),
    "dusk.bmp": (75, 50, 3, 1),
    "plain.bmp": (30, 10, 99, 2),
}


def palette_list(palettes):
    """palettes: [(index, 256 colours)]; entries with flags 255 are stored red first."""
    out = bytearray(b"VPL1" + struct.pack("<I", len(palettes)) + bytes(44))
    for index, colours in palettes:
        for r, g, b, f in colours:
            out += bytes((r, g, b, f)) if f == 255 else bytes((b, g, r, f))
        out += struct.pack("<iI", index, 0)
    return bytes(out)


def windows_bitmap(width, height, colours, pixel=None, size_image=None):
    """An uncompressed 8-bit bitmap; a negative height stores the top row first."""
    pixel = pixel or rings(width, abs(height))
    row_length = (width + 3) // 4 * 4
    rows = bytearray()
    for y in range(abs(height)):
        row = bytes(pixel(x, y) & 0xFF for x in range(width))
        rows += row + bytes(row_length - width)
    size_image = len(rows) if size_image is None else size_image
    headers = (b"BM" + struct.pack("<IhhI", 1078 + len(rows), 0, 0, 1078)
               + struct.pack("<iiiHHIIiiII", 40, width, height, 1, 8, 0, size_image,
                             2835, 2835, 256, 256))
    table = b"".join(bytes((b, g, r, f)) for r, g, b, f in colours)
    return headers + table + bytes(rows)


def palette_bitmap(info_size, bits, width, height, colours, pixels, compression=0):
    """A bitmap of any palette layout: 12-byte headers have 16-bit sizes and 3-byte colours."""
    if info_size == 12:
        info = struct.pack("<IHHHH", 12, width, height & 0xFFFF, 1, bits)
    else:
        info = struct.pack("<IiiHH", info_size, width, height, 1, bits)
        if info_size >= 40:
            info += struct.pack("<IIiiII", compression, len(pixels), 2835, 2835, len(colours), 0)
        info += bytes(info_size - len(info))
    entry = (lambda r, g, b: bytes((b, g, r))) if info_size == 12 else \
        (lambda r, g, b: bytes((b, g, r, 0)))
    table = b"".join(entry(r, g, b) for r, g, b, _ in colours)
    off_bits = 14 + len(info) + len(table)
    return (b"BM" + struct.pack("<IhhI", off_bits + len(pixels), 0, 0, off_bits) + info + table
            + bytes(pixels))


def palette_bitmaps():
    """One bitmap of each palette layout, compression and row order the reader takes."""
    colours = PALETTES["7.pal"]
    one_bit = bytes((0b10100000, 0, 0, 0, 0b01100000, 0, 0, 0))
    four_bits = bytes((0x5F, 0x20, 0, 0, 0x09, 0x30, 0, 0))
    rle8 = bytes((0, 3, 1, 2, 255, 0, 0, 0, 0, 2, 1, 0, 2, 7, 0, 1))
    rle4 = bytes((3, 0x12, 0, 0, 0, 3, 0x5F, 0x20, 0, 0, 0, 1))
    return {
        "os2-core-1bit.bmp": palette_bitmap(12, 1, 3, 2, colours[:2], one_bit),
        "os2-16-4bit.bmp": palette_bitmap(16, 4, 3, 2, colours[:16], four_bits),
        "os2-64-1bit.bmp": palette_bitmap(64, 1, 3, 2, colours[:2], one_bit),
        "v5-4bit-topdown.bmp": palette_bitmap(124, 4, 3, -2, colours[:16], four_bits),
        "v4-8bit-rle8.bmp": palette_bitmap(108, 8, 3, 2, colours[:40], rle8, 1),
        "win-4bit-rle4.bmp": palette_bitmap(40, 4, 3, 2, colours[:16], rle4, 2),
        "win-8bit-short-table.bmp": palette_bitmap(40, 8, 3, 2, colours[:3],
                                                   bytes((0, 1, 2, 0, 2, 1, 0, 0))),
    }


SETTINGS_SEEDS = {
    "defaults.conf": "",
    "written.conf": "[Settings]\nSource=/home/m/.wine/drive_c/Halvard/Corvane\nDest=/tmp/out\n"
                    "PalDir=/home/m/palettes\nPalette=/home/m/palettes/base.pal\nShowPal=True\n"
                    "ShowPrev=False\nAutoPrev=False\nAutoPal=True\nResizeFit=True\n"
                    "Search=False\n",
    "edited.conf": "[Settings]\nsource = \"C:\\\\Games, old\\\\Corvane\"\nShowPal=1\n"
                   "AutoPal=yes\nResizeFit=  false  \nDest=/tmp/a, b\nPalette=%U00E9t%E9.pal\n"
                   "[Other]\nKey=@Variant(\\0\\0\\0\\x7f)\n",
}


def other_palettes(colours):
    """One palette of each kind other tools write, with these 256 colours."""
    triples = b"".join(bytes((r, g, b)) for r, g, b, _ in colours)
    riff_entries = b"".join(bytes((r, g, b, f)) for r, g, b, f in colours)
    riff_16 = struct.pack("<HH", 0x0300, 16) + riff_entries[:64]
    lines = "".join(f"{r} {g} {b}\r\n" for r, g, b, _ in colours[:16])
    gimp = "".join(f"{r:3} {g:3} {b:3}\tIndex {i}\n" for i, (r, g, b, _) in enumerate(colours[:16]))
    return {
        "jasc.pal": ("JASC-PAL\r\n0100\r\n16\r\n" + lines).encode("ascii"),
        "gimp.gpl": ("GIMP Palette\nName: Seven\nColumns: 16\n#\n" + gimp).encode("ascii"),
        "table.act": triples,
        "dark.pal": bytes(v // 4 for v in triples),
        "counted.act": triples + struct.pack(">HH", 16, 0xFFFF),
        "riff.pal": palette_file(colours),
        "riff-16.pal": b"RIFF" + struct.pack("<I", 4 + 8 + len(riff_16)) + b"PAL data"
                       + struct.pack("<I", len(riff_16)) + riff_16,
        "own.pal": palette_file(colours, b"a header of 24 bytes...."),
    }


def png_file(width, height, colour_type, pixels, palette=b"", transparency=b"",
             interlaced=False, depth=8):
    """A PNG of these pixel bytes, row by row from the top, each row stored unfiltered."""
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
    row = width * channels

    def rows(x0, y0, dx, dy):
        for y in range(y0, height, dy):
            line = pixels[y * row:(y + 1) * row]
            yield b"\0" + b"".join(line[x * channels:(x + 1) * channels]
                                    for x in range(x0, width, dx))

    passes = ([(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4),
               (1, 0, 2, 2), (0, 1, 1, 2)] if interlaced else [(0, 0, 1, 1)])
    raw = b"".join(b"".join(rows(*p)) for p in passes if p[0] < width)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth,
                                                            colour_type, 0, 0, int(interlaced)))
    if palette:
        out += chunk(b"PLTE", palette)
    if transparency:
        out += chunk(b"tRNS", transparency)
    return out + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def png_seeds():
    palette = b"".join(bytes((r, g, b)) for r, g, b, _ in PALETTES["7.pal"][:16])
    indexed = bytes((x + y) % 16 for y in range(9) for x in range(9))
    return {
        "palette.png": png_file(9, 9, 3, indexed, palette, transparency=b"\0\x80"),
        "interlaced.png": png_file(9, 9, 3, indexed, palette, interlaced=True),
        "beyond.png": png_file(3, 2, 3, bytes((0, 1, 40, 2, 200, 3)), palette[:12]),
        "rgb.png": png_file(4, 3, 2, bytes(range(36))),
        "grey-alpha.png": png_file(5, 2, 4, bytes(range(20))),
    }


def seeds(out_dir):
    pictures = {
        "vantor-plain.bmp": vantor_picture(30, 10, 99),
        "vantor-padded.bmp": vantor_picture(30, 10, 12, 2),
        "vantor-odd.bmp": vantor_picture(7, 3, -1, 1),
        "vantor-one.bmp": vantor_picture(1, 1, 0),
        "vantor-last-padding-missing.bmp": vantor_picture(30, 10, 3, 2, cut=2),
    }
    bitmaps = {
        "bitmap-bottom-up.bmp": windows_bitmap(5, 3, PALETTES["7.pal"]),
        "bitmap-top-down.bmp": windows_bitmap(4, -2, PALETTES["12.pal"]),
        "bitmap-size-zero.bmp": windows_bitmap(3, 2, base_colours(), size_image=0),
        **palette_bitmaps(),
    }
    corpora = {
        "vantor_decoder": pictures,
        "bitmap_decoder": bitmaps,
        "palette_bitmap_decoder": bitmaps,
        "picture_reader": {**pictures, **bitmaps},
        "palette_file": {name.replace("/", "-"): palette_file(colours)
                         for name, colours in PALETTES.items()},
        "palette_list": {
            "three.vpl": palette_list([(7, PALETTES["7.pal"]), (12, PALETTES["12.pal"]),
                                       (20, [c[:3] + (255,) for c in base_colours()])]),
            "one.vpl": palette_list([(-1, PALETTES["base.pal"])]),
            "empty.vpl": palette_list([]),
        },
        "settings": {name: text.encode("utf-8") for name, text in SETTINGS_SEEDS.items()},
        "palette_formats": other_palettes(PALETTES["7.pal"]),
        "png_decoder": png_seeds(),
    }
    for target, files in corpora.items():
        for name, data in files.items():
            write(os.path.join(out_dir, target, name), data)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def demo(data_dir):
    for name, colours in PALETTES.items():
        write(os.path.join(data_dir, "palettes", name), palette_file(colours))
    for name, (w, h, index, padding) in PICTURES.items():
        write(os.path.join(data_dir, "pictures", name), vantor_picture(w, h, index, padding))
    sunset = [c[:3] + (255,) for c in ramp([(40, 0, 60), (255, 90, 0), (255, 240, 120)])]
    write(os.path.join(data_dir, "palettes", "demo.vpl"),
          palette_list([(7, PALETTES["7.pal"]), (12, PALETTES["12.pal"]), (20, sunset)]))


def corpus(out_dir, count, width, height):
    picture = vantor_picture(width, height, 7)
    os.makedirs(out_dir, exist_ok=True)
    for i in range(count):
        with open(os.path.join(out_dir, f"pic{i:05d}.bmp"), "wb") as f:
            f.write(picture)


def palette_folder(out_dir, folders):
    """The demo palettes, and beside their sub-folder more of them, each with palettes of
    indices that no corpus picture and no demo palette has: a search visits every folder
    and finds 7.pal in the palette folder alone."""
    for name, colours in PALETTES.items():
        write(os.path.join(out_dir, name), palette_file(colours))
    for folder in range(1, folders + 1):
        for index in range(100 + folder * 8, 108 + folder * 8):
            shade = index % 256
            write(os.path.join(out_dir, f"set{folder:02d}", f"{index}.pal"),
                  palette_file(ramp([(0, 0, 0), (shade, 255 - shade, 128)])))


def main(argv):
    if len(argv) == 2 and argv[0] == "demo":
        demo(argv[1])
    elif len(argv) == 2 and argv[0] == "seeds":
        seeds(argv[1])
    elif len(argv) == 5 and argv[0] == "corpus":
        corpus(argv[1], int(argv[2]), int(argv[3]), int(argv[4]))
    elif len(argv) == 3 and argv[0] == "palettes":
        palette_folder(argv[1], int(argv[2]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
