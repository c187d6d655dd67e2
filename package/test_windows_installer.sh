#!/usr/bin/env bash
# The Windows packages as a user gets them: builds the installer and the portable zip, checks the
# zip, then under Wine installs silently, finds the program, its Start-menu shortcut, its entry
# in "Apps & features" and in "Open with" for CSV files, starts the installed program, and
# uninstalls silently, leaving none of it.
# Run from the source tree after the windows build, on an X display: test_windows_installer.sh VERSION
set -euo pipefail
cd "$(dirname "$0")/.."
version=${1:?usage: test_windows_installer.sh VERSION}
setup=build/packages/vardelin-$version-win64-setup.exe
zip=build/packages/vardelin-$version-win64.zip
export WINEPREFIX=$PWD/build/wine  # the prefix scripts/wine.sh runs the programs in
drive=$WINEPREFIX/drive_c
installed="$drive/Program Files/Vardelin"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Vardelin/Vardelin.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vardelin'
failed=0
check() {  # check "what" command...
    local what=$1
    shift
    if "$@"; then echo "ok - $what"; else echo "FAILED - $what"; failed=1; fi
}
registry() { WINEDEBUG=-all /usr/lib/wine/wine64 reg query "${2:-$key}" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = $2 = ""; sub(/^ +/, ""); print }'; }
open_with='HKLM\Software\Classes\Applications\vardelin.exe'
open_command() { WINEDEBUG=-all /usr/lib/wine/wine64 reg query "$open_with\shell\open\command" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_SZ *//p'; }

cpack --preset windows >/dev/null

check "the installer is a 64-bit Windows program" bash -c "file '$setup' | grep -q 'PE32+ executable (GUI) x86-64'"
contents=$(unzip -Z1 "$zip")
for file in vardelin.exe README.txt LICENSE.txt NOTICE.txt; do
    check "the zip holds $file" grep -qx "vardelin-$version-win64/$file" <<<"$contents"
done

scripts/wine.sh "$setup" /S
check "installed into Program Files" test -f "$installed/vardelin.exe" -a -f "$installed/Uninstall.exe"
check "a Start-menu shortcut" test -f "$shortcut"
check "listed in Apps & features by name" test "$(registry DisplayName)" = "Vardelin"
check "with version $version" test "$(registry DisplayVersion)" = "$version"
check "with the program's icon" test "$(registry DisplayIcon)" = 'C:\Program Files\Vardelin\vardelin.exe'
check "offered by \"Open with\" for a schedule file" test "$(open_command)" = '"C:\Program Files\Vardelin\vardelin.exe" "%1"'
check "for CSV files" test -n "$(WINEDEBUG=-all /usr/lib/wine/wine64 reg query "$open_with\SupportedTypes" /v .csv 2>/dev/null)"

window_opens() {
    local found=1
    scripts/wine.sh "$installed/vardelin.exe" &
    local wine=$!
    for _ in $(seq 200); do
        if xwininfo -name Vardelin 2>/dev/null | grep -q IsViewable; then found=0; break; fi
        sleep 0.05
    done
    kill $wine 2>/dev/null || true  # wine.sh ends the program it started
    wait $wine 2>/dev/null || true
    return $found
}
check "the installed program opens its window" window_opens

scripts/wine.sh "$installed/Uninstall.exe" /S
# The uninstaller runs on as a copy of itself: given 20 s to leave nothing behind.
left_behind() { [ -e "$installed" ] || [ -e "$shortcut" ] || [ -n "$(registry DisplayName)" ] || [ -n "$(open_command)" ]; }
for _ in $(seq 100); do
    left_behind || break
    sleep 0.2
done
check "uninstalled, the program's folder is gone" test ! -e "$installed"
check "the shortcut is gone" test ! -e "$shortcut"
check "the Apps & features entry is gone" test -z "$(registry DisplayName)"
check "so is the \"Open with\" entry" test -z "$(open_command)"

[ -n "${VARDELIN_WINE_SESSION:-}" ] || /usr/lib/wine/wineserver64 -w
[ $failed -eq 0 ] && echo "Windows installer: all checks passed"
exit $failed
