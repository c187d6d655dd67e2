#!/usr/bin/env bash
# Runs a Windows program under Wine, in the project's own Wine prefix (build/wine, made on first
# use), on the X display in DISPLAY; passes on the program's exit code, and ends the program when
# it is itself told to end. Used by the tests of the Windows build and by `make run-windows`.
#   scripts/wine.sh PROGRAM [ARGUMENT...]
#   scripts/wine.sh --session COMMAND [ARGUMENT...]   COMMAND's programs under one Wine server
#   scripts/wine.sh --prefix   only makes the prefix, which a later call then finds made
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Always the project's own prefix, whatever WINEPREFIX the caller has: nothing of the user's is touched.
export WINEPREFIX=$root/build/wine
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko download prompts, no menu entries written into the desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

# Windows need the X display to answer: one still starting, or a busy one, gets twenty seconds.
if [ -n "${DISPLAY:-}" ]; then
    for _ in $(seq 200); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    xdpyinfo >/dev/null 2>&1 ||
        echo "wine.sh: the X display $DISPLAY did not answer in 20 s: no window of this program can open" >&2
fi

# The prefix counts as made only once every step has run; one left half made (the first run
# interrupted, say) is made again from the start.
# Tests run side by side: one makes the prefix while the others wait for it.
make_prefix() {
    local ready=$WINEPREFIX/.vardelin-prefix-ready
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -f "$ready" ]; then
        "$wineserver" -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
        mkdir -p "$WINEPREFIX"
        "$wine" wineboot --init >/dev/null 2>&1 || { echo "wine.sh: Wine could not make its prefix $WINEPREFIX" >&2; exit 1; }
        # Windows drawn by Wine itself, since the test display has no window manager to wait for. The
        # window's Song face "宋体" is not on Linux: Debian's Simplified Chinese Song face stands in, and
        # message boxes find Chinese glyphs through WenQuanYi.
        local reg=$WINEPREFIX/fonts.reg
        iconv -f UTF-8 -t UTF-16 >"$reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"宋体"="AR PL UMing CN"
"SimSun"="AR PL UMing CN"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]
"Tahoma"=hex(7):77,00,71,00,79,00,2d,00,6d,00,69,00,63,00,72,00,6f,00,68,00,65,00,69,00,2e,00,74,00,74,00,63,00,00,00,00,00
REG
        "$wine" regedit /S "$reg"
        "$wineserver" -w
        # Marlett draws the caption buttons: Wine's own, from Debian's fonts-wine, which Wine reads
        # only from the prefix's Fonts folder; without it the buttons show as "0 1 r".
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        touch "$ready"
    fi
    exec 9>&-
}
make_prefix
if [ "${1:-}" = --prefix ]; then
    "$wineserver" -w
    exit 0
fi

# A session: one Wine server kept for every program the command starts, which then start in a
# tenth of the time, without starting Wine's services each time. The server, and whatever still
# runs in the prefix, end with the command.
if [ "${1:-}" = --session ]; then
    shift
    "$wineserver" -w  # one still ending after the prefix was made
    "$wineserver" -p
    # Wine's services start with the first program and outlive it, holding on to its output: started
    # here, by a program that makes a window and ends, they hold none of the command's.
    "$wine" rundll32 user32.dll,MessageBeep </dev/null >/dev/null 2>&1
    status=0
    VARDELIN_WINE_SESSION=1 "$@" || status=$?
    "$wineserver" -k 2>/dev/null || true
    exit $status
fi

# The program in the background, so that a TERM or INT for this script reaches it: whoever started
# the script ends the program by the script's id, never by a name. Its standard input stays ours.
"$wine" "$@" <&0 &
program=$!
trap 'kill -TERM $program 2>/dev/null' TERM INT HUP
while :; do
    status=0
    wait $program || status=$?
    kill -0 $program 2>/dev/null || break  # still there: a signal ended the wait, not the program
done
# Outside a session the server ends a few seconds after the program's last process: once it has,
# nothing the program started is left.
[ -n "${VARDELIN_WINE_SESSION:-}" ] || "$wineserver" -w
exit $status
