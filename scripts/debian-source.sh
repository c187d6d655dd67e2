#!/usr/bin/env bash
# Debian's own source of a library the Windows program and the page build themselves, where Debian
# ships no build for those targets (expat; zlib for the page): fetched with apt-get from Debian's
# source index into a folder of the build, unpacked with Debian's patches by dpkg-source, never
# committed. apt works in a folder of its own there, so the machine's own sources and lists are
# left as they are and no root is needed.
#   bash scripts/debian-source.sh PACKAGE FOLDER     (then FOLDER/PACKAGE holds the source tree)
set -euo pipefail
package=${1:?usage: debian-source.sh PACKAGE FOLDER}
folder=${2:?usage: debian-source.sh PACKAGE FOLDER}
mkdir -p "$folder"
# One fetch at a time: the stages of make test configure side by side and share the folder.
exec {lock}>"$folder/.lock"
flock "$lock"
[ -d "$folder/$package" ] && exit 0
apt_dir=$folder/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$folder/download-$package"
# The source index of the release this machine runs (bookworm on Debian 12), as its point releases
# keep it.
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
echo "deb-src http://deb.debian.org/debian $suite main" >"$apt_dir/sources.list"
options=(-q -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
         -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
         -o APT::Sandbox::User=root)
[ -n "$(ls "$apt_dir/lists" 2>/dev/null | grep -v partial)" ] || apt-get "${options[@]}" update >&2
(cd "$folder/download-$package" && apt-get "${options[@]}" source --download-only "$package" >&2)
dsc=$(ls "$folder/download-$package"/*.dsc | head -n 1)
dpkg-source --no-check -x "$dsc" "$folder/$package.partial" >&2
mv "$folder/$package.partial" "$folder/$package"
