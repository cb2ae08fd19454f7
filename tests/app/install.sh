#!/usr/bin/env bash
# Usage: install.sh BUILD_FOLDER
# An installation in any prefix finds its data from any working folder, and its desktop entry and metadata validate.
set -uo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix/usr" >/dev/null || exit 1
id=org.breakwatergame.Breakwater
desktop-file-validate "$prefix/usr/share/applications/$id.desktop" || exit 1
appstreamcli validate --no-net --pedantic "$prefix/usr/share/metainfo/$id.metainfo.xml" >/dev/null || exit 1
test -f "$prefix/usr/share/icons/hicolor/scalable/apps/$id.svg" || exit 1

# Started from elsewhere, without a window, it opens its main menu with its texts and says nothing is amiss.
cd /
log=$prefix/log
SDL_VIDEODRIVER=offscreen LANG=en_US.UTF-8 "$prefix/usr/bin/breakwater" --profile "$prefix/profile" >"$log" 2>&1 &
game=$!
for _ in $(seq 100); do grep -q 'scene "MainMenu"' "$log" && break; sleep 0.2; done
kill "$game" 2>/dev/null
wait "$game" 2>/dev/null
if ! grep -q 'scene "MainMenu"' "$log" || grep -E '^(error|warning):' "$log" | grep -qv 'without sound'; then
    echo "the installed program said:"
    grep -v '^ALSA\|^AL lib' "$log"
    exit 1
fi
echo "installed in $prefix/usr, and started from / on its own data"
