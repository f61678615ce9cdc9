#!/usr/bin/env bash
# The documents that the package installs beside the programs, checked by the
# tools that read them: the AppStream file (as software centres validate it,
# without the network) and the manual pages (groff's warnings are failures).
#   documents.sh METAINFO SOURCE_DIR
set -euo pipefail
metainfo=$1 source=$2
echecs=0
echec() { echo "ÉCHEC : $*" >&2; echecs=$((echecs + 1)); }

appstreamcli validate --no-net --pedantic "$metainfo" || echec "appstreamcli validate $metainfo"

for page in quillet shuttle calctext; do
  fichier=$source/docs/man/$page.1
  avertissements=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$fichier" 2>&1 >/dev/null) ||
    echec "man $page.1 failed"
  [ -z "$avertissements" ] || echec "$page.1: $avertissements"
  grep -q "^\.TH ${page^^} 1 " "$fichier" || echec "$page.1 has no .TH header for section 1"
  # French words hyphenated by groff's English patterns come out wrong
  # ("Voy-age"): no hyphenation.
  grep -q '^\.nh$' "$fichier" || echec "$page.1 lets groff hyphenate"
  # A closing mark, a colon or a semicolon never starts a line: the space
  # before them, and after "«", does not break.
  for largeur in 50 65 80 100; do
    debuts=$(LC_ALL=C.UTF-8 MANWIDTH=$largeur man -E UTF-8 -l "$fichier" 2>/dev/null |
      grep -E '^ *[»:;!?]' || true)
    [ -z "$debuts" ] || echec "$page.1 at $largeur columns: a line starts with: $debuts"
  done
done

((echecs == 0))
