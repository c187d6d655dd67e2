#!/usr/bin/env bash
# Start-up of the calculator against a minimal window of the same toolkit, the same size and one
# line of Chinese text: time from launch until the window is viewable on an X server, and peak
# memory, over alternating runs; it builds what it measures first:
#   bash bench/startup.sh [runs]            the Qt program
#   bash bench/startup.sh [runs] --windows  the Windows program under Wine
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
windows=${2:-}
if [ "$windows" = "--windows" ]; then
    bash scripts/install-deps.sh windows wine measure
    cmake --preset windows -DVARDELIN_BENCHMARKS=ON >/dev/null
    cmake --build --preset windows --target vardelin minimal_window
else
    bash scripts/install-deps.sh check measure
    cmake --preset bench >/dev/null
    cmake --build --preset bench
fi

# A display of its own: Xvfb picks a free number and writes it once it accepts clients.
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n 1 "$work/display") QT_QPA_PLATFORM=xcb

if [ "$windows" = "--windows" ]; then
    build=build/windows
    # The prefix is made once, and its server kept running, so that each launch is a warm one as on Windows.
    scripts/wine.sh cmd /c exit >/dev/null 2>&1
    export WINEPREFIX=$PWD/build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    /usr/lib/wine/wineserver64 -p >/dev/null 2>&1
    launcher=/usr/lib/wine/wine64
else
    build=build/bench
    launcher=
fi

# Prints "milliseconds peak_kib" for one launch of program $1 whose window is titled $2.
measure() {
    local log start end
    log=$(mktemp)
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$log" $launcher "$1" >/dev/null 2>&1 &
    local timer=$!
    until xwininfo -name "$2" 2>/dev/null | grep -q IsViewable; do sleep 0.002; done
    end=$(date +%s%N)
    sleep 0.3  # let it settle to its resting memory
    pkill -P $timer || true  # the program the timer started (Wine's loader runs it in that process)
    wait $timer 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $(tail -n 1 "$log")"
    rm -f "$log"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

suffix=
[ "$windows" = "--windows" ] && suffix=.exe
: >"$work/program"; : >"$work/minimal"
for _ in $(seq "$runs"); do
    measure "$PWD/$build/bench/minimal_window$suffix" Minimal >>"$work/minimal"
    measure "$PWD/$build/app/vardelin$suffix" Vardelin >>"$work/program"
done
[ "$windows" = "--windows" ] && /usr/lib/wine/wineserver64 -k

for which in minimal program; do
    echo "$which: median $(cut -d' ' -f1 "$work/$which" | median) ms to the window," \
         "median peak $(cut -d' ' -f2 "$work/$which" | median) KiB"
done
