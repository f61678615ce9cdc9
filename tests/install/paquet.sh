#!/usr/bin/env bash
# The Debian package as cpack builds it, checked by lintian, Debian's own
# package checker: no error and no warning (compressed manual pages, the
# copyright file and the changelog where Debian wants them, the maintainer's
# field well formed...). Informational notes are not failures.
#   paquet.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")

temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$temp" >"$temp/cpack.log" 2>&1; then
  cat "$temp/cpack.log" >&2
  echo "ÉCHEC : cpack could not build the package" >&2
  exit 1
fi
paquets=("$temp"/*.deb)
[ -f "${paquets[0]}" ] || { echo "ÉCHEC : cpack built no package" >&2; exit 1; }

lintian --fail-on error,warning --tag-display-limit 0 "${paquets[0]}" ||
  { echo "ÉCHEC : lintian ${paquets[0]##*/}" >&2; exit 1; }
