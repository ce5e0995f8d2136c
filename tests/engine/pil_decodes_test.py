#!/usr/bin/python3
"""Pillow decodes every written sample bitmap to the expected colour at every pixel."""
import glob
import os
import subprocess
import sys
import tempfile

from PIL import Image


def main(writer):
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([writer, folder], check=True)
        bitmaps = sorted(glob.glob(os.path.join(folder, "*.bmp")))
        bitmaps = [b for b in bitmaps if not b.endswith("sample.bmp")]
        passed = failed = 0
        for bitmap in bitmaps:
            with open(bitmap[:-4] + ".rgb", "rb") as f:
                expected = f.read()
            with Image.open(bitmap) as image:
                actual = image.convert("RGB").tobytes()
            if actual == expected:
                passed += 1
            else:
                failed += 1
                print(f"FAIL: {os.path.basename(bitmap)} decodes to other colours")
        if not bitmaps:
            failed += 1
            print("FAIL: no bitmaps were written")
        print(f"{passed} passed, {failed} failed")
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
