#!/usr/bin/env bash
# Renders the PNG sizes of the program's icon from its SVG (needs rsvg-convert, Debian package
# librsvg2-bin). Run after changing packaging/icons/org.ktr640.Programmer.svg; the PNGs are
# kept in the repository so a build needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" org.ktr640.Programmer.svg -o "org.ktr640.Programmer-$size.png"
done
