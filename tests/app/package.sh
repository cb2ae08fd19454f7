#!/usr/bin/env bash
# Usage: package.sh BUILD_FOLDER
# CPack makes a Debian package that names the libraries the program links and installs in at most 15 MB.
set -uo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if ! cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/log" 2>&1; then
    cat "$out/log"
    exit 1
fi
deb=$(find "$out" -maxdepth 1 -name '*.deb' | head -1)
[[ -n $deb ]] || { echo "no package was made"; cat "$out/log"; exit 1; }
size=$(dpkg-deb -f "$deb" Installed-Size)
depends=$(dpkg-deb -f "$deb" Depends)
echo "$(basename "$deb"): $((size / 1024)) MB installed; depends on $depends"
((size <= 15 * 1024)) || { echo "more than 15 MB installed"; exit 1; }
for library in libsdl2 libbullet libopenal libsqlite3 fonts-dejavu-core; do
    grep -q "$library" <<<"$depends" || { echo "it does not depend on $library"; exit 1; }
done
