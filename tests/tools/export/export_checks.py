#!/usr/bin/env python3
"""velmor-export on a copy of the sample installation, checked with gdalinfo.

Usage: export_checks.py VELMOR_EXPORT SAMPLE_DIR

1. Every 1:25,000 sheet with an image is written, and the VRT mosaic opens
   in gdalinfo with an extent that covers every sheet's.
2. A second run writes nothing and changes no file.
3. A sheet whose image is damaged is reported, the others are written, and
   the exit status is 1; no temporary file is left.
4. An output folder that cannot be written and wrong arguments are refused.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile


def fail(text):
    print("FAIL:", text)
    sys.exit(1)


def run(program, *args):
    done = subprocess.run([program, *args], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def gdalinfo(path):
    done = subprocess.run(["gdalinfo", "-json", path], capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"gdalinfo {path}: {done.stderr}")
    return json.loads(done.stdout)


def extent(info):
    corners = info["cornerCoordinates"]
    xs = [corners[k][0] for k in ("upperLeft", "lowerLeft", "upperRight", "lowerRight")]
    ys = [corners[k][1] for k in ("upperLeft", "lowerLeft", "upperRight", "lowerRight")]
    return min(xs), min(ys), max(xs), max(ys)


def snapshot(folder):
    return {name: os.stat(os.path.join(folder, name)).st_mtime_ns for name in os.listdir(folder)}


def main():
    program, sample = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="velmor_export_")
    try:
        root = os.path.join(work, "sample")
        shutil.copytree(sample, root, symlinks=True)
        path_dat = os.path.join(root, "program", "path.dat")
        with open(path_dat, "rb") as f:
            text = f.read().replace(os.path.abspath(sample).encode(), root.encode())
        with open(path_dat, "wb") as f:
            f.write(text)
        folder = os.path.join(root, "program")
        out = os.path.join(work, "out")

        # 1. Everything, and the mosaic.
        status, output = run(program, "--folder", folder, "--kind", "25000", "--jobs", "3", out)
        if status != 0:
            fail(f"first run ended with {status}:\n{output}")
        tiles = sorted(n for n in os.listdir(out) if n.endswith(".tif"))
        if len(tiles) < 10:
            fail(f"only {len(tiles)} sheets written:\n{output}")
        if f"書き出し {len(tiles)} 件" not in output or "図葉/秒" not in output:
            fail(f"the summary or the progress is missing:\n{output}")
        mosaic = gdalinfo(os.path.join(out, "mosaic-25000.vrt"))
        if 'ID["EPSG",4612]' not in mosaic["coordinateSystem"]["wkt"]:
            fail("the mosaic is not in JGD2000")
        west, south, east, north = extent(mosaic)
        tolerance = 1e-9
        for tile in tiles:
            w, s, e, n = extent(gdalinfo(os.path.join(out, tile)))
            if w < west - tolerance or s < south - tolerance or e > east + tolerance or \
                    n > north + tolerance:
                fail(f"{tile} ({w}, {s}, {e}, {n}) lies outside the mosaic "
                     f"({west}, {south}, {east}, {north})")

        # 2. Nothing to do the second time.
        before = snapshot(out)
        status, output = run(program, "--folder", folder, "--kind", "25000", out)
        if status != 0 or "書き出し 0 件" not in output:
            fail(f"the second run did work ({status}):\n{output}")
        if snapshot(out) != before:
            fail("the second run changed files")

        # 3. A damaged sheet: reported, the others written.
        victim = tiles[0][:-4]
        image = None
        for current, _, names in os.walk(os.path.join(root, "data25000_new")):
            for name in names:
                if name.lower() == victim + ".tif":
                    image = os.path.join(current, name)
        if image is None:
            fail(f"no image of {victim}")
        with open(image, "r+b") as f:
            f.seek(8)
            f.write(b"\xff" * 64)
            f.truncate(200)
        shutil.rmtree(out)
        status, output = run(program, "--folder", folder, "--kind", "25000", out)
        written = sorted(n for n in os.listdir(out) if n.endswith(".tif"))
        if status != 1:
            fail(f"a damaged sheet gave exit status {status}:\n{output}")
        if victim + ".tif" in written or len(written) != len(tiles) - 1:
            fail(f"expected every sheet but {victim}: {written}")
        if "書き出せなかった図葉 (1 件)" not in output or victim not in output.split("書き出せなかった図葉")[1]:
            fail(f"the damaged sheet is not listed:\n{output}")
        leftovers = [n for n in os.listdir(out) if ".velmor-" in n]
        if leftovers:
            fail(f"temporary files left: {leftovers}")

        # 4. Refusals.
        blocked = os.path.join(work, "blocked")
        with open(blocked, "w") as f:
            f.write("a file, not a folder")
        status, output = run(program, "--folder", folder, blocked)
        if status != 1 or "出力フォルダに書き込めません" not in output:
            fail(f"an unusable output folder gave {status}:\n{output}")
        for args in (["--kind", "1000", out], ["--jobs", "0", out], ["--form", "x", out], [],
                     ["--bogus", out]):
            status, output = run(program, *args)
            if status != 2 or "velmor-export --help" not in output:
                fail(f"{args} gave {status}:\n{output}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("velmor-export checks passed")


if __name__ == "__main__":
    main()
