#!/usr/bin/env bash
# The one place that installs Debian packages: those of the groups asked for, and only those missing.
#   scripts/install-deps.sh GROUP...
# The groups, and who asks for them:
#   program   the build tools, Qt 6 and the fonts: make run
#   check     the program's tests (GoogleTest, Google Benchmark, the Debian package's checks): make check
#   windows   MinGW-w64: make windows;  wine  Wine and a virtual X display: make run-windows
#   web       emscripten and what makes the page: make web
#   package   the packagers, and what builds both programs: make package
#   test      everything the stages of make test use
#   measure   what bench/startup.sh needs;  screenshots  what scripts/screenshots.sh needs
#   page-bench  what make bench-web needs
set -euo pipefail

declare -A group
group[program]="cmake ninja-build g++ make pkg-config qt6-base-dev qt6-translations-l10n zlib1g-dev libexpat1-dev fonts-wqy-microhei
  fonttools fonts-dejavu-core
  fonts-arphic-uming"
# The tests of the default stage: GoogleTest and Benchmark, the printed record read back from PDF, the
# German locale of the locale test, the Debian package built, checked, installed and run, and the
# README's map checked against the sources.
group[check]="${group[program]} libgtest-dev libgmock-dev libbenchmark-dev poppler-utils locales dpkg-dev lintian python3
  desktop-file-utils appstream file xvfb xauth x11-utils"
# The Windows preset builds its tests too, GoogleTest from its sources.
# The Windows program builds expat from Debian's source package (scripts/debian-source.sh) and takes
# Debian's MinGW zlib.
group[windows]="cmake ninja-build make g++-mingw-w64-x86-64-posix googletest libz-mingw-w64-dev dpkg-dev fonttools
  fonts-dejavu-core"
# fonts-wine: Wine's own faces, Marlett among them, which draws the caption buttons.
group[wine]="wine wine64 fonts-wine xvfb xauth x11-utils"
# The page: emscripten with fast_float, the Song face cut down by fonttools (WOFF2 with brotli) from
# Debian's AR PL UMing, node for its server.
group[web]="cmake ninja-build make emscripten libfast-float-dev fonttools python3-brotli fonts-arphic-uming fonts-dejavu-core nodejs dpkg-dev
  googletest"
group[package]="${group[check]} ${group[windows]} nsis"
# Every stage: the sanitizers and libFuzzer with clang's runtime; the core on other processors,
# 32-bit x86 and ARM64 under qemu, with GoogleTest's sources; the Windows program's tests under
# Wine and its installer; the page's tests in Chromium's headless shell.
group[test]="${group[check]} ${group[windows]} ${group[wine]} ${group[web]} ${group[package]} clang
  libclang-rt-14-dev g++-i686-linux-gnu g++-aarch64-linux-gnu qemu-user-static googletest unzip
  chromium-headless-shell"
group[measure]="xvfb x11-utils time"
group[screenshots]="xvfb xdotool imagemagick chromium libreoffice-calc-nogui poppler-utils"
group[page-bench]="${group[web]} chromium"

packages=()
for asked in "$@"; do
    [ -n "${group[$asked]+set}" ] || { echo "install-deps.sh: no group '$asked'; the groups: ${!group[*]}" >&2; exit 2; }
    read -r -a more <<<"$(echo ${group[$asked]})"
    packages+=("${more[@]}")
done
# npm comes with some builds of node; Debian's own node needs Debian's npm.
if [[ " ${packages[*]} " == *" nodejs "* ]] && ! command -v npm >/dev/null; then packages+=(npm); fi

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The locale whose decimal separator is "," for the locale-independence test.
if [[ " ${packages[*]} " == *" locales "* ]] && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
