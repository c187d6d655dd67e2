#!/usr/bin/env bash
# Installs every Debian package the builds, the tests and the windows need, and the German locale
# the number-text tests switch to. Does nothing when all is present already.
# With --measure, also what the start-up measurement in bench/ needs; with --screenshots, what the
# pictures of the windows need.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ make pkg-config
  # core tests, benchmarks, sanitizers and the fuzzer (libFuzzer comes with clang's runtime)
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  # the window: Qt 6 Widgets, its Chinese translation and Chinese fonts (sans for the UI, Song)
  qt6-base-dev qt6-translations-l10n fonts-wqy-microhei fonts-arphic-uming
  # reading back the calculation record printed to PDF
  poppler-utils
  # the locale whose decimal separator is "," for the locale-independence test
  locales
  # the Windows program: MinGW-w64 (posix threads), and Wine on a virtual X display to test it
  g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth
  # the core's tests on other processors: 32-bit x86, and ARM64 under qemu, from GoogleTest's sources
  g++-i686-linux-gnu g++-aarch64-linux-gnu qemu-user-static googletest
  # the packages: Debian's with its checks, the Windows installer, and what their tests look with
  dpkg-dev lintian desktop-file-utils appstream nsis file unzip x11-utils
  # the page: emscripten with fast_float, the Song face cut down by fonttools (WOFF2 with brotli),
  # node for the core's tests and the page's server, and Chromium to test it in
  emscripten libfast-float-dev fonttools python3-brotli nodejs chromium
)
# npm comes with some builds of node; Debian's own node needs Debian's npm.
command -v npm >/dev/null || packages+=(npm)
# bench/startup.sh also needs an X server and a way to see the window appear; scripts/screenshots.sh
# a way to press a key in a window and to take its picture.
if [ "${1:-}" = "--measure" ]; then packages+=(xvfb x11-utils time); fi
if [ "${1:-}" = "--screenshots" ]; then packages+=(xvfb xdotool imagemagick); fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
