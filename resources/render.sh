#!/usr/bin/env bash
# Renders the committed PNGs from their sources. Needs rsvg-convert, ImageMagick and Python 3; the build
# itself only embeds the PNGs and raw pixels. Run after changing icon.svg, banner.svg or portraits/generate.py.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" icon.svg | convert png:- -strip "icon/rosmer-$size.png"
done
rsvg-convert -w 340 -h 60 banner.svg | convert png:- -alpha off -strip PNG24:banner.png
# What the program shows at start, as raw pixels it uses without decoding.
for size in 16 32 48 64 128; do
    convert "icon/rosmer-$size.png" -depth 8 "RGBA:icon/rosmer-$size.rgba"
done
convert banner.png -depth 8 RGB:banner.rgb
python3 portraits/generate.py
