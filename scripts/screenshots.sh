#!/usr/bin/env bash
# The pictures of the three windows after a calculation that open the README, taken from the real
# programs: the Linux program on a virtual X display, the Windows program under Wine on it, and the
# page in headless Chromium. Each window is shown as the program opens it, then F9 calculates. Then
# the README's panel list from a façade model, calculated whole by the command line, as a
# spreadsheet shows its results.
# Run again whenever the window changes, after building the presets default, windows and web
# (`make test` builds them all):
#   bash scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh program wine web screenshots
out=resources/screenshots
mkdir -p "$out"

# A display of its own: Xvfb picks a free number and writes it once it accepts clients.
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n 1 "$work/display")

# The visible window of that title, once it stands (xdotool's own search takes no Chinese name).
find_window() {
    local id
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
            [ "$(xdotool getwindowname "$id")" = "$1" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# shoot NAME COMMAND...: starts the program, waits for its window, calculates with F9 and takes the
# window as it is drawn; then opens the loads dialog with Ctrl+L, types a basic wind pressure and a
# height, and takes the dialog as loads-NAME; then ends the program by the id it was started with.
shoot() {
    local name=$1 program window dialog
    shift
    "$@" >/dev/null 2>&1 &
    program=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vardelin$' | head -n 1)
    sleep 1  # the window's first drawing
    xdotool windowfocus --sync "$window" key F9
    sleep 1
    import -window "$window" "$out/$name.png"
    echo "$out/$name.png"
    xdotool windowfocus --sync "$window" key ctrl+l
    dialog=$(find_window "由建筑参数计算荷载")
    sleep 1
    xdotool windowfocus --sync "$dialog" type --delay 50 "0.55"
    xdotool key --delay 50 Tab type --delay 50 "46"
    sleep 1
    import -window "$dialog" "$out/loads-$name.png"
    echo "$out/loads-$name.png"
    kill $program
    wait $program 2>/dev/null || true
}

QT_QPA_PLATFORM=xcb shoot linux build/default/app/vardelin
shoot windows scripts/wine.sh build/windows/app/vardelin.exe
node scripts/page_screenshot.mjs build/web "$out/page.png"
echo "$out/page.png" "$out/loads-page.png"

# The README's panel list from a façade model, calculated whole by the command line.
build/default/app/vardelin --schedule resources/examples/facade-a-panels.csv --output "$work/results.csv" 2>/dev/null
node scripts/schedule_screenshot.mjs "$work/results.csv" "$out/schedule.png"
echo "$out/schedule.png"

# The same panel list as the engineer's workbook, saved by LibreOffice, and its results workbook as
# LibreOffice prints it: its first two pages, the second with the mark column repeated.
soffice --headless "-env:UserInstallation=file://$work/profile" --infilter="CSV:44,34,76,1" --convert-to xlsx \
    --outdir "$work" resources/examples/facade-a-panels.csv >/dev/null 2>&1
build/default/app/vardelin --schedule "$work/facade-a-panels.xlsx" --output "$work/results.xlsx" 2>/dev/null || true
soffice --headless "-env:UserInstallation=file://$work/profile" --convert-to pdf --outdir "$work" "$work/results.xlsx" \
    >/dev/null 2>&1
pdftoppm -r 150 -png -f 1 -l 2 "$work/results.pdf" "$work/results"
for page in "$work"/results-*.png; do convert "$page" -trim +repage -bordercolor white -border 20 "$page"; done
convert "$work"/results-*.png -background white -gravity west -append "$out/workbook.png"
echo "$out/workbook.png"
