#!/usr/bin/env bash
# The Debian package as a user gets it. Run from the source tree after a default build:
#   test_deb.sh package VERSION  builds it and checks its files, its control fields and lintian's verdict,
#                        then unpacks it into a folder of its own and checks the desktop entry, the
#                        metadata and the program there; nothing on the machine changes
#   test_deb.sh install VERSION  installs it on this machine, runs the installed program and removes it
#                        again, leaving nothing of it under /usr. A vardelin installed before is
#                        left as it is: the step is skipped, with exit code 77, and says why.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:?usage: test_deb.sh package|install VERSION}
version=${2:?usage: test_deb.sh package|install VERSION}
deb=build/packages/vardelin_${version}_amd64.deb
id=io.github.vardelin.Vardelin
failed=0
check() {  # check "what" command...
    local what=$1
    shift
    if "$@"; then echo "ok - $what"; else echo "FAILED - $what"; failed=1; fi
}
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# Whether the program $1 opens its window, of the class that docks match with the desktop entry.
window_opens() {
    local program=$1 ready display xvfb app found=1
    ready=$(mktemp)
    # A display of its own: Xvfb picks a free number and writes it once it accepts clients.
    Xvfb -displayfd 3 -screen 0 800x600x24 3>"$ready" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 200); do [ -s "$ready" ] && break; sleep 0.05; done
    display=:$(head -n 1 "$ready")
    rm -f "$ready"
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
    app=$!
    for _ in $(seq 200); do
        if DISPLAY=$display xwininfo -name Vardelin 2>/dev/null | grep -q IsViewable; then
            DISPLAY=$display xprop -name Vardelin WM_CLASS | grep -q "\"$(sed -n 's/^StartupWMClass=//p' "resources/$id.desktop")\"" && found=0
            break
        fi
        sleep 0.05
    done
    kill $app $xvfb 2>/dev/null
    wait $app $xvfb 2>/dev/null || true
    return $found
}

# The program at $1/usr/bin, with its desktop entry and metadata beside it.
program_checks() {
    local root=$1
    check "the desktop entry validates" desktop-file-validate "$root/usr/share/applications/$id.desktop"
    check "the metadata validates" appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
    check "the program says its version" test "$("$root/usr/bin/vardelin" --version)" = "Vardelin $version"
    check "the program says how to use it" bash -c '"$1" --help | grep -q "^Usage: vardelin"' _ "$root/usr/bin/vardelin"
    check "the program opens its window, of the desktop entry's class" window_opens "$root/usr/bin/vardelin"
}

if [ "$mode" = package ]; then
    cpack --preset deb >/dev/null
    listed=$(dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }')
    expected=(
        /usr/bin/vardelin
        /usr/share/applications/$id.desktop
        /usr/share/metainfo/$id.metainfo.xml
        /usr/share/man/man1/vardelin.1.gz
        /usr/share/doc/vardelin/copyright
        /usr/share/doc/vardelin/changelog.gz
        /usr/share/doc/vardelin/NOTICE
        /usr/share/icons/hicolor/scalable/apps/$id.svg
    )
    for size in 16 24 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
    for file in "${expected[@]}"; do check "the package holds $file" grep -qx "$file" <<<"$listed"; done
    control=$(dpkg-deb -f "$deb" Depends Recommends)
    check "it depends on Qt and on the Song face the layout was drawn for" \
        grep -qE 'fonts-arphic-uming.*libqt6widgets6|libqt6widgets6.*fonts-arphic-uming' <<<"$control"
    check "it recommends Qt's Chinese texts" grep -q 'Recommends: qt6-translations-l10n' <<<"$control"

    lintian_report=$(lintian "$deb" 2>&1 | grep -v 'running with root privileges' || true)
    [ -n "$lintian_report" ] && printf '%s\n' "$lintian_report"
    check "lintian reports no errors" bash -c '! grep -q "^E:" <<<"$1"' _ "$lintian_report"

    unpacked=$(mktemp -d)
    trap 'rm -rf "$unpacked"' EXIT
    dpkg-deb -x "$deb" "$unpacked"
    program_checks "$unpacked"
    [ $failed -eq 0 ] && echo "deb package: all checks passed"
    exit $failed
fi

[ -f "$deb" ] || { echo "FAILED - no package to install: $deb (test_deb.sh package makes it)"; exit 1; }
before=$(dpkg-query -W -f='${db:Status-Status} ${Version}' vardelin 2>/dev/null || true)
if [ -n "$before" ] && [ "${before%% *}" != not-installed ]; then
    echo "skipped: vardelin ${before#* } is ${before%% *} on this machine and stays as it was: not installed over, not removed"
    exit 77
fi

listed=$(dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }')
# Removed again whatever happens from here on, since it was not there before.
trap 'as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q vardelin >/dev/null 2>&1 || true' EXIT
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "./$deb" >/dev/null
program_checks ""

as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q vardelin >/dev/null
trap - EXIT
left=$(for file in $listed; do [ -f "$file" ] && echo "$file"; done || true)
check "removed, nothing of it is left under /usr" test -z "$left"
[ $failed -eq 0 ] && echo "deb install: all checks passed"
exit $failed
