#!/bin/sh
# Renders the PNG icons of resources/icons/ from velmor4.svg (librsvg2-bin).
# Run after changing the SVG; the PNGs are committed.
set -eu
cd "$(dirname "$0")/../resources/icons"
for size in 48 128 256; do
  rsvg-convert -w "$size" -h "$size" velmor4.svg -o "velmor4-$size.png"
done
