#!/bin/sh
# Draws the page's PNG icons from the program's icon with headless Chromium:
# 180 (Apple's home screen), 192 and 512, and a maskable 512 whose picture stays
# within the central circle that launchers cut out. Run again when the icon changes.
#     web/make_icons.sh
set -eu
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
icon="$PWD/resources/pictures/icon.svg"
for entry in icon-180:180:100 icon-192:192:100 icon-512:512:100 icon-maskable-512:512:56; do
    name=${entry%%:*}
    size=${entry#*:}; size=${size%%:*}
    share=${entry##*:}
    inner=$((size * share / 100))
    offset=$(((size - inner) / 2))
    cat > "$work/$name.html" <<HTML
<!doctype html><body style="margin:0;background:#ff8000;overflow:hidden">
<img src="file://$icon" style="position:absolute;left:${offset}px;top:${offset}px;width:${inner}px;height:${inner}px">
HTML
    chromium --headless=new --no-sandbox --disable-gpu --hide-scrollbars --force-device-scale-factor=1 \
        --window-size="$size,$size" --screenshot="web/page/$name.png" "file://$work/$name.html" 2>/dev/null
done
