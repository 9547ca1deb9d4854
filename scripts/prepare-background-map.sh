#!/bin/sh
# Derives the selection background map of Japan (all.pol, all.ind,
# hoppou.dat) and the list of land sheets (landmesh.txt) from the GSHHG
# coastlines through GMT, into resources/map/. Not run in CI: the derived
# files are committed. Needs the Debian packages gmt and gmt-gshhg-low (or
# -high); installs them when missing.
# Usage: scripts/prepare-background-map.sh [RESOLUTION]   (c, l, i, h; default h)
set -eu
cd "$(dirname "$0")/.."
RES="${1:-h}"
OUT="$(pwd)/resources/map"

missing=""
for p in gmt gmt-gshhg-low gmt-gshhg-high; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  # shellcheck disable=SC2086
  $SUDO apt-get install -y --no-install-recommends $missing
fi

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"
cd "$TMP"  # GMT writes its session files into the current folder

# Whether a longitude/latitude belongs to Japan's territory (rough boxes
# that leave out the Asian mainland, Korea, Taiwan and Sakhalin).
JAPAN='function japan(lon, lat) {
  if (lon >= 139.3 && lon <= 149.0 && lat >= 41.3 && lat <= 45.6) return 1;
  if (lon >= 128.5 && lon <= 142.2 && lat >= 30.9 && lat <= 41.6) {
    if (lon < 130.0 && lat > 34.72) return 0;
    if (lon < 131.0 && lat > 38.0) return 0;
    return 1;
  }
  if (lon >= 122.9 && lon <= 131.4 && lat >= 24.0 && lat <= 30.9) return 1;
  if (lon >= 138.9 && lon <= 142.4 && lat >= 24.0 && lat <= 34.9) return 1;
  return 0;
}
function hoppou(lon, lat) { return lon >= 145.4 && lat >= 43.15 && lat <= 45.7 && lon <= 149.0; }'

# Shorelines (land and lakes) of the region, one segment per GSHHG bin.
gmt pscoast -R122/150/20/46 -D"$RES" -A10/1/2 -W -M > "$TMP/coast.txt"

# Polylines in 1/1250 grid units: x = (lon * 3600 - 360000) / 45, y = lat * 3600 / 30.
awk "$JAPAN"'
function flush(   i, file, lon, lat, inJapan, n) {
  if (count < 2) { count = 0; return }
  inJapan = 0; n = 0
  for (i = 1; i <= count; i++) if (japan(lons[i], lats[i])) inJapan = 1
  if (!inJapan) { count = 0; return }
  file = hoppou(lons[1], lats[1]) ? out "/hoppou.dat" : out "/all.pol"
  if (file == out "/all.pol") {
    xmin = 1e9; ymin = 1e9; xmax = -1e9; ymax = -1e9
    for (i = 1; i <= count; i++) {
      if (xs[i] < xmin) xmin = xs[i]; if (xs[i] > xmax) xmax = xs[i]
      if (ys[i] < ymin) ymin = ys[i]; if (ys[i] > ymax) ymax = ys[i]
    }
    printf " %02d%8d%8d%8d%8d%8d\n", (segments % 100), offset, xmin, ymin, xmax, ymax > (out "/all.ind")
    segments++
  }
  line = sprintf("L%02d%5d\n", (segments % 100), count)
  printf "%s", line > file
  if (file == out "/all.pol") offset += length(line)
  for (i = 1; i <= count; i++) {
    line = sprintf("%7d %7d\n", xs[i], ys[i])
    printf "%s", line > file
    if (file == out "/all.pol") offset += length(line)
  }
  count = 0
}
BEGIN { count = 0; offset = 0; segments = 0 }
/^>/ { flush(); next }
{
  count++
  lons[count] = $1; lats[count] = $2
  xs[count] = int(($1 * 3600 - 360000) / 45 * 1250 + 0.5)
  ys[count] = int($2 * 3600 / 30 * 1250 + 0.5)
}
END { flush() }' out="$TMP" "$TMP/coast.txt"

# Second-order meshes (1:25,000 sheets) that hold land of Japan, from a land
# mask with nodes every 1.25 minutes.
gmt grdlandmask -R122/154/20/46 -I1.25m -D"$RES" -A1/1/1 -r -G"$TMP/land.nc"
gmt grd2xyz "$TMP/land.nc" | awk "$JAPAN"'
$3 > 0 && japan($1, $2) {
  p = int($2 * 1.5); u = int($1) - 100
  q = int(($2 * 1.5 - p) * 8); v = int(($1 - int($1)) * 8)
  printf "%02d%02d%d%d\n", p, u, q, v
}' | LC_ALL=C sort -u > "$TMP/landmesh.txt"

for f in all.pol all.ind hoppou.dat landmesh.txt; do
  cp "$TMP/$f" "$OUT/$f"
done
echo "wrote $OUT/all.pol $OUT/all.ind $OUT/hoppou.dat $OUT/landmesh.txt"
